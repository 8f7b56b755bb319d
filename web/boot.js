// Runs before the first paint: the page comes with the home screen in French and in English,
// and this shows the one of the stored language, so the first frame is never in the other.
try {
  if (localStorage.getItem('tdt:Language') === 'i:1') document.documentElement.classList.add('lang-en');
} catch (error) {
  // Storage refused: French, as for a first visit.
}
