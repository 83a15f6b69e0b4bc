-- An entity typed through a formal generic package whose actual gives the generic type `string`: the
-- entity's signal of that type has an unconstrained subtype, an error where the instance is elaborated.
package word_pkg is
  generic (type word_t);
end package;

package text_words is new work.word_pkg generic map (word_t => string);

entity word_holder is
  generic (package words is new work.word_pkg generic map (<>));
end entity;

architecture rtl of word_holder is
  signal held : words.word_t;
begin
  process
  begin
    report "holding " & integer'image(held'length) & " elements";
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
begin
  texts : entity work.word_holder generic map (words => work.text_words);
end architecture;
