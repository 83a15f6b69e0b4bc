-- A sorter over a generic type with a generic operator "<" whose default (is <>) finds
-- numeric_std's ordering for unsigned at one instance, and the bench's own ordering of a record
-- type at the other, each with a generic image function for its trace; the odd-even transposition
-- network must put the smallest element first.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library sortlib;

entity tb is
end entity;

architecture sim of tb is
  type pair_t is record
    key : natural;
    tag : character;
  end record;
  function "<"(a, b : pair_t) return boolean is
  begin
    return a.key < b.key or (a.key = b.key and a.tag < b.tag);
  end function;
  function pair_image(p : pair_t) return string is
  begin
    return integer'image(p.key) & p.tag;
  end function;
  function u8_image(x : unsigned) return string is
  begin
    return to_hstring(x);
  end function;

  constant N : positive := 6;
  signal clk : std_logic := '0';
  signal load : std_logic := '1';
  signal din_u, dout_u : unsigned(7 downto 0);
  signal din_p, dout_p : pair_t;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;

  su : entity sortlib.sorter
    generic map (T => unsigned(7 downto 0), N => N, image => u8_image)
    port map (clk => clk, din => din_u, load => load, dout => dout_u);
  sp : entity sortlib.sorter
    generic map (T => pair_t, N => N, "<" => "<", image => pair_image)
    port map (clk => clk, din => din_p, load => load, dout => dout_p, trace => true);

  process
    type keys_t is array (0 to N - 1) of natural;
    constant KEYS : keys_t := (200, 7, 99, 7, 150, 3);
    constant TAGS : string(1 to N) := "fedcba";
  begin
    for i in 0 to N - 1 loop
      din_u <= to_unsigned(KEYS(i), 8);
      din_p <= (key => KEYS(i) mod 100, tag => TAGS(i + 1));
      wait until rising_edge(clk);
    end loop;
    load <= '0';
    for i in 1 to N loop
      wait until rising_edge(clk);
    end loop;
    wait for 1 ns;
    report "smallest " & to_hstring(dout_u) & " and " & pair_image(dout_p);
    stop <= true;
    wait;
  end process;
end architecture;
