library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package crc_pkg is
  function crc32_byte(crc : std_logic_vector(31 downto 0); b : std_logic_vector(7 downto 0)) return std_logic_vector;
  type stats_t is record
    ones  : natural;
    max_v : unsigned(15 downto 0);
    hist  : integer_vector(0 to 7);
  end record;
  procedure account(variable s : inout stats_t; v : unsigned(15 downto 0));
end package;
package body crc_pkg is
  function crc32_byte(crc : std_logic_vector(31 downto 0); b : std_logic_vector(7 downto 0)) return std_logic_vector is
    variable c : std_logic_vector(31 downto 0) := crc;
  begin
    for i in 0 to 7 loop
      if (c(0) xor b(i)) = '1' then
        c := ('0' & c(31 downto 1)) xor x"EDB88320";
      else
        c := '0' & c(31 downto 1);
      end if;
    end loop;
    return c;
  end function;
  procedure account(variable s : inout stats_t; v : unsigned(15 downto 0)) is
    variable k : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then k := k + 1; end if;
    end loop;
    s.ones := s.ones + k;
    if v > s.max_v then s.max_v := v; end if;
    s.hist(to_integer(v(15 downto 13))) := s.hist(to_integer(v(15 downto 13))) + 1;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.crc_pkg.all;
entity lfsr is
  port (clk : in std_logic; q : out unsigned(15 downto 0));
end entity;
architecture rtl of lfsr is
  signal r : unsigned(15 downto 0) := x"ACE1";
begin
  process (clk)
  begin
    if rising_edge(clk) then
      r <= r(14 downto 0) & (r(15) xor r(13) xor r(12) xor r(10));
    end if;
  end process;
  q <= r;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.crc_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal q : unsigned(15 downto 0);
  signal n : natural := 0;
  constant CYCLES : natural := 20000;
begin
  clk <= not clk after 1 ns when n < CYCLES;
  u : entity work.lfsr port map (clk, q);
  process (clk)
    variable crc : std_logic_vector(31 downto 0) := (others => '1');
    variable st : stats_t := (ones => 0, max_v => (others => '0'), hist => (others => 0));
    variable line_s : string(1 to 8);
  begin
    if rising_edge(clk) then
      crc := crc32_byte(crc, std_logic_vector(q(7 downto 0)));
      crc := crc32_byte(crc, std_logic_vector(q(15 downto 8)));
      account(st, q);
      n <= n + 1;
      if n mod 5000 = 4999 or n = CYCLES - 1 then
        report "n=" & integer'image(n + 1) & " crc=" & to_hstring(not crc) & " ones=" & integer'image(st.ones) &
          " max=" & to_hstring(st.max_v) & " h0=" & integer'image(st.hist(0)) & " h7=" & integer'image(st.hist(7));
      end if;
    end if;
  end process;
end architecture;
