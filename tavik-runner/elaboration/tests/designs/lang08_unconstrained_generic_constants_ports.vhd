library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package cfg is
  type int_arr is array (natural range <>) of integer;
  type slv_array is array (natural range <>) of std_logic_vector;
end package;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cfg.all;
entity lfsr is
  generic (
    INIT : std_logic_vector;
    TAPS : int_arr;
    NAME : string := "lfsr";
    TABLE : slv_array := (0 => "0")
  );
  port (clk : in std_logic; q : out std_logic_vector(INIT'range); first : out std_logic_vector(TABLE(TABLE'left)'range));
end entity;
architecture rtl of lfsr is
  signal r : std_logic_vector(INIT'range) := INIT;
  constant NT : natural := TAPS'length;
begin
  process (clk)
    variable fb : std_logic;
  begin
    if rising_edge(clk) then
      fb := '0';
      for i in TAPS'range loop
        fb := fb xor r(TAPS(i));
      end loop;
      r <= r sll 1;
      r(r'right) <= fb;
    end if;
  end process;
  q <= r;
  first <= TABLE(TABLE'right);
  process begin
    report NAME & " width " & integer'image(INIT'length) & " taps " & integer'image(NT) & " table " & integer'image(TABLE'length)
      & " high " & integer'image(q'high);
    wait;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use work.cfg.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal q1 : std_logic_vector(3 downto 0);
  signal q2 : std_logic_vector(7 downto 0);
  signal f1 : std_logic_vector(0 downto 0);
  signal f2 : std_logic_vector(2 downto 0);
begin
  clk <= not clk after 5 ns when now < 50 ns;
  u1: entity work.lfsr generic map (INIT => "0001", TAPS => (3, 2)) port map (clk, q1, f1);
  u2: entity work.lfsr generic map (INIT => x"A5", TAPS => (7, 5, 4, 3), NAME => "big", TABLE => ("101", "011"))
    port map (clk => clk, q => q2, first => f2);
  process begin
    wait for 52 ns;
    report "q1 " & to_string(q1) & " q2 " & to_hstring(q2) & " f " & to_string(f1) & to_string(f2);
    wait;
  end process;
end architecture;
