// Evaluated in the page: the 640x350 frame as the canvas shows it, each
// pixel sampled at its centre on the canvas, as base64 of RGB bytes.
(() => {
  const canvas = document.getElementById('canvas');
  const width = canvas.width, height = canvas.height;
  let w = width, h = height;
  if (width * 3 > height * 4) w = Math.floor(height * 4 / 3);
  else h = Math.floor(width * 3 / 4);
  const left = (width - w) >> 1, top = (height - h) >> 1;
  const pixels = canvas.getContext('2d').getImageData(0, 0, width, height).data;
  const out = new Uint8Array(640 * 350 * 3);
  for (let y = 0; y < 350; ++y) {
    const row = (top + Math.floor((y + 0.5) * h / 350)) * width;
    for (let x = 0; x < 640; ++x) {
      const at = (row + left + Math.floor((x + 0.5) * w / 640)) * 4;
      const o = (y * 640 + x) * 3;
      out[o] = pixels[at];
      out[o + 1] = pixels[at + 1];
      out[o + 2] = pixels[at + 2];
    }
  }
  let text = '';
  for (let i = 0; i < out.length; i += 0x8000) {
    text += String.fromCharCode.apply(null, out.subarray(i, i + 0x8000));
  }
  return btoa(text);
})()
