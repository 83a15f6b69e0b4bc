-- An entity typed through a formal generic package: the instance given a constrained array type elaborates,
-- the one given `string` declares a signal of an unconstrained subtype, an error where it is elaborated.
package word_pkg is
  generic (type word_t);
end package;

package byte_words is new work.word_pkg generic map (word_t => bit_vector(7 downto 0));
package text_words is new work.word_pkg generic map (word_t => string);

entity word_holder is
  generic (package words is new work.word_pkg generic map (<>));
end entity;

architecture rtl of word_holder is
  signal held : words.word_t;
begin
  process
  begin
    report "holding a word";
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
begin
  bytes : entity work.word_holder generic map (words => work.byte_words);
  texts : entity work.word_holder generic map (words => work.text_words);
end architecture;
