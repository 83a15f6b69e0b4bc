library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity doubler is
  generic (type t; function twice (x : t) return t);
  port (i : in t; o : out t; spare : out t);
end entity;
architecture a of doubler is
begin
  o <= twice(i);
  spare <= i;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture a of tb is
  function dbl (x : integer) return integer is begin return 2 * x; end function;
  function dbl_u (x : unsigned) return unsigned is begin return x(x'high - 1 downto 0) & '0'; end function;
  function to_int (v : std_logic_vector) return integer is begin return to_integer(unsigned(v)); end function;
  function to_slv8 (i : integer) return std_logic_vector is
  begin
    if i < 0 then return x"FF"; end if;
    return std_logic_vector(to_unsigned(i mod 256, 8));
  end function;
  signal a : std_logic_vector(7 downto 0) := x"15";
  signal b : std_logic_vector(7 downto 0);
  signal u : unsigned(5 downto 0) := "000111";
  signal w : unsigned(7 downto 0) := (others => '0');
  signal s : unsigned(0 to 5);
begin
  ui : entity work.doubler generic map (t => integer, twice => dbl)
    port map (i => to_int(a), to_slv8(o) => b, spare => open);
  uu : entity work.doubler generic map (t => unsigned, twice => dbl_u)
    port map (i => u, o => w(5 downto 0), spare => s);
  process begin
    wait for 1 ns;
    report to_hstring(b) & " " & to_string(w) & " " & to_string(s);
    assert b = x"2A" and w = "00001110" and s = "000111" severity failure;
    a <= x"40";
    wait for 1 ns;
    report to_hstring(b);
    assert b = x"80" severity failure;
    wait;
  end process;
end architecture;
