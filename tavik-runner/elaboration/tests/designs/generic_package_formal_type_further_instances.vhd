-- Library instances of a generic package that declares only a generic type, no body, given to two instances
-- of an entity as its formal package: each entity instance reads its own actual's type (the second read the
-- first's), for a signal, a variable and a port.
package bit_widths is
  function bits(x : bit_vector) return natural;
end package;
package body bit_widths is
  function bits(x : bit_vector) return natural is
  begin
    return x'length;
  end function;
end package body;

package word_pkg is
  generic (type word_t; function width_of(x : word_t) return natural);
end package;

package byte_words is new work.word_pkg generic map (word_t => bit_vector(7 downto 0), width_of => work.bit_widths.bits);
package wide_words is new work.word_pkg generic map (word_t => bit_vector(15 downto 0), width_of => work.bit_widths.bits);

entity word_register is
  generic (package words is new work.word_pkg generic map (<>));
  port (d : in words.word_t; q : out words.word_t);
end entity;

architecture rtl of word_register is
  signal held : words.word_t;
begin
  held <= d;
  q <= held;
  process
    variable v : words.word_t;
  begin
    report "register of " & integer'image(words.width_of(held)) & " bits, variable of " & integer'image(words.width_of(v));
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
  signal byte_d, byte_q : bit_vector(7 downto 0);
  signal wide_d, wide_q : bit_vector(15 downto 0);
begin
  bytes : entity work.word_register generic map (words => work.byte_words) port map (byte_d, byte_q);
  wides : entity work.word_register generic map (words => work.wide_words) port map (wide_d, wide_q);
  process
  begin
    byte_d <= x"a5";
    wide_d <= x"1234";
    wait for 1 ns;
    assert byte_q = x"a5" and wide_q = x"1234" severity failure;
    report "byte " & to_hstring(byte_q) & " wide " & to_hstring(wide_q);
    wait;
  end process;
end architecture;
