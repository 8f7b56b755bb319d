// The question game (11), the riddles (13) and the rule series (10), each played from its home
// tile on a phone-sized headless chromium, in French and in English: prompts for each player in
// turn with the answered ones scored, riddles whose answer shows only when asked for, rules
// added series by series with each player's lives. The draws and the rules' kinds are the
// native tests' to prove; here the page shows them. Then each screen at its fullest with eight
// long names, at 320 and 412 px wide. Every wait is a condition, never a fixed delay.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { screenshot, tap, textOf, waitForText, waitForTextChange, waitHidden, waitVisible, withPhone } from './harness.js';
import { readList, assertDrawnFrom, assertNoSidewaysOverflow, launchFromHome, expectTexts } from './games.js';

const HANG_GUARD = { timeout: 180_000 };

const LANGUAGES = [
  {
    suffix: 'FR',
    english: false,
    names: ['Alice', 'Bob', 'Chloé'],
    lists: { questions: 'questionsFR', riddles: 'devinettesFR', answers: 'reponsesFR', specials: 'reglesSpecialsFR' },
    texts: {
      11: { title: 'Questions', wonCaption: 'Réussi', lostCaption: 'Raté', cardCaption: 'Ta consigne' },
      13: { title: 'Devinettes', showAnswerCaption: 'Voir la réponse', ShowRandomQuestionCaption: 'Devinette suivante' },
      10: { title: 'Série de règles', NextSeriesCaption: 'Nouvelle série', livesCaption: 'Vies' },
    },
  },
  {
    suffix: 'EN',
    english: true,
    names: ['Ann', 'Ben'],
    lists: { questions: 'questionsEN', riddles: 'devinettesEN', answers: 'reponsesEN', specials: 'reglesSpecialsEN' },
    texts: {
      11: { title: 'Questions', wonCaption: 'Got it', lostCaption: 'Missed it', cardCaption: 'Your challenge' },
      13: { title: 'Riddles', showAnswerCaption: 'Show the answer', ShowRandomQuestionCaption: 'Next riddle' },
      10: { title: 'Rule series', NextSeriesCaption: 'New series', livesCaption: 'Lives' },
    },
  },
];

/** The rows of a per-player board past the roster are hidden. */
async function expectRowsPast(count, columns) {
  for (let i = count + 1; i <= 8; i++) for (const [page, column] of columns) await waitHidden(page, `${column}${i}`);
}

for (const c of LANGUAGES) {
  test(`Questions, ${c.suffix}: a prompt from the list for each player in turn, an answered one scores`, HANG_GUARD, () =>
    withPhone(`questions-${c.suffix}`, async ({ page, app, watch }) => {
      const list = readList(c.lists.questions);
      await launchFromHome(page, app.url, { game: 11, english: c.english, names: c.names });
      await expectTexts(page, c.suffix, c.texts[11]);
      for (const [i, name] of c.names.entries()) {
        await waitForText(page, `textPlayers${i + 1}`, name);
        await waitForText(page, `scoresText${i + 1}`, '0');
      }
      await expectRowsPast(c.names.length, [[page, 'textPlayers'], [page, 'scoresText']]);

      let prompt = await waitForText(page, 'textQuestion', /\S/);
      const shown = [prompt];
      const scores = c.names.map(() => 0);
      const turns = c.names.length + 2;
      for (let turn = 0; turn < turns; turn++) {
        const player = turn % c.names.length;
        await waitForText(page, 'textNamePlayer', c.names[player]);
        const answered = turn % 2 === 0;
        if (answered) scores[player]++;
        await tap(page, answered ? 'buttonGagne' : 'buttonPerdu');
        prompt = await waitForTextChange(page, 'textQuestion', prompt);
        shown.push(prompt);
        await waitForText(page, `scoresText${player + 1}`, String(scores[player]));
      }
      assertDrawnFrom(list, shown, 'prompt');
      await assertNoSidewaysOverflow(page);
      await screenshot(page, `questions-${c.suffix}`);

      await tap(page, 'GoHome');
      await waitVisible(page, 'ChooseGame11');
      watch.assertClean();
    }),
  );

  test(`Riddles, ${c.suffix}: the answer shows only when asked for, and it is the riddle's own`, HANG_GUARD, () =>
    withPhone(`riddles-${c.suffix}`, async ({ page, app, watch }) => {
      const riddles = readList(c.lists.riddles);
      const answers = readList(c.lists.answers);
      assert.equal(riddles.length, answers.length);
      await launchFromHome(page, app.url, { game: 13, english: c.english, names: c.names });
      await expectTexts(page, c.suffix, c.texts[13]);
      await waitHidden(page, 'textNamePlayer');

      let riddle = await waitForText(page, 'questionText', /\S/);
      const shown = [riddle];
      for (let round = 0; round < 4; round++) {
        await waitHidden(page, 'reponseText');
        await tap(page, 'ShowAnswer');
        await waitVisible(page, 'reponseText');
        const answer = await textOf(page, 'reponseText');
        assert.equal(answer, answers[riddles.indexOf(riddle)], `the answer shown is not the answer of ${JSON.stringify(riddle)}`);
        if (round === 0) await screenshot(page, `riddles-${c.suffix}-answer`);
        await tap(page, 'ShowRandomQuestion');
        riddle = await waitForTextChange(page, 'questionText', riddle);
        shown.push(riddle);
      }
      await waitHidden(page, 'reponseText');
      assertDrawnFrom(riddles, shown, 'riddle');
      await assertNoSidewaysOverflow(page);

      await page.keyboard.press('Escape');
      await waitVisible(page, 'ChooseGame13');
      watch.assertClean();
    }),
  );

  test(`Rule series, ${c.suffix}: a rule more each series up to four, the special one second, lives below zero`, HANG_GUARD, () =>
    withPhone(`series-${c.suffix}`, async ({ page, app, watch }) => {
      const specials = readList(c.lists.specials);
      await launchFromHome(page, app.url, { game: 10, english: c.english, names: c.names });
      await expectTexts(page, c.suffix, c.texts[10]);
      await waitForText(page, 'reglesText1', /\S/);
      for (const slot of [2, 3, 4]) await waitHidden(page, `reglesText${slot}`);
      for (let series = 2; series <= 4; series++) {
        await tap(page, 'NextSeries');
        await waitForText(page, `reglesText${series}`, /\S/);
      }
      assert.ok(specials.includes(await textOf(page, 'reglesText2')), 'the second rule is not a special rule');
      const rules = [];
      for (const slot of [1, 2, 3, 4]) rules.push(await textOf(page, `reglesText${slot}`));
      await tap(page, 'NextSeries');
      for (const slot of [1, 2, 3, 4]) assert.equal(await textOf(page, `reglesText${slot}`), rules[slot - 1]);

      for (const [i, name] of c.names.entries()) {
        await waitForText(page, `textPlayers${i + 1}`, name);
        await waitForText(page, `textsScores${i + 1}`, '3');
      }
      await expectRowsPast(c.names.length, [[page, 'textPlayers'], [page, 'textsScores'], [page, 'LostALife']]);
      const last = c.names.length;
      for (const lives of ['2', '1', '0', '-1']) {
        await tap(page, `LostALife${last}`);
        await waitForText(page, `textsScores${last}`, lives);
      }
      await waitForText(page, 'textsScores1', '3');
      await assertNoSidewaysOverflow(page);
      await screenshot(page, `series-${c.suffix}`);

      await page.goBack();
      await waitVisible(page, 'ChooseGame10');
      watch.assertClean();
    }),
  );
}

// Eight long names and each screen at its fullest, on the narrowest and a wide phone.
const LONG_NAMES = ['Marie-Christine', 'Jean-Baptiste', 'Maximilienne', 'Bartholomew', 'Anne-Sophie', 'Guillaume', 'Alexandrine', 'Christopher'];

for (const width of [320, 412]) {
  for (const c of LANGUAGES) {
    test(`Questions, riddles and rule series at ${width} px, ${c.suffix}, eight long names: nothing leaves the screen`, HANG_GUARD, () =>
      withPhone(
        `quiz-${width}-${c.suffix}`,
        async ({ page, app, watch }) => {
          const fill = {
            11: async () => waitForText(page, 'textQuestion', /\S/),
            13: async () => {
              await waitForText(page, 'questionText', /\S/);
              await tap(page, 'ShowAnswer');
              await waitVisible(page, 'reponseText');
            },
            10: async () => {
              for (let series = 2; series <= 4; series++) await tap(page, 'NextSeries');
              await waitForText(page, 'reglesText4', /\S/);
            },
          };
          for (const game of [11, 13, 10]) {
            await launchFromHome(page, app.url, { game, english: c.english, names: LONG_NAMES });
            await fill[game]();
            await assertNoSidewaysOverflow(page);
            await screenshot(page, `quiz-${game}-${width}-${c.suffix}`);
            await page.evaluate(() => window.scrollTo(0, document.scrollingElement.scrollHeight));
            await screenshot(page, `quiz-${game}-${width}-${c.suffix}-end`);
            await tap(page, 'GoHome');
            await waitVisible(page, `ChooseGame${game}`);
          }
          watch.assertClean();
        },
        { contextOptions: { viewport: { width, height: width === 320 ? 640 : 915 } } },
      ),
    );
  }
}
