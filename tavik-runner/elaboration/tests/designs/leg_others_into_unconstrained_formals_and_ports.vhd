library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package vec_util is
  procedure clear(v : out std_logic_vector);
  procedure fill(v : inout std_logic_vector; b : std_logic);
  procedure release_bus(signal s : out std_logic_vector);
  procedure drive_bus(signal s : out std_logic_vector; hi : boolean);
end package;

package body vec_util is
  procedure clear(v : out std_logic_vector) is
  begin
    v := (others => '0');
  end procedure;
  procedure fill(v : inout std_logic_vector; b : std_logic) is
  begin
    v := (others => b) when b /= 'U' else (others => 'X');
  end procedure;
  procedure release_bus(signal s : out std_logic_vector) is
  begin
    s <= (others => 'Z');
  end procedure;
  procedure drive_bus(signal s : out std_logic_vector; hi : boolean) is
  begin
    s <= (others => '1') when hi else (others => '0');
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity flags is
  port (clk, rst : in std_logic; sel : in std_logic_vector(1 downto 0);
        q : out std_logic_vector; z : out std_logic_vector; m : out std_logic_vector);
end entity;

architecture rtl of flags is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        q <= (others => '0');
      else
        q <= (others => '1');
      end if;
    end if;
  end process;
  z <= (others => 'Z') when rst = '1' else (others => 'H');
  with sel select
    m <= (others => '0') when "00",
         (others => '1') when "11",
         (others => '-') when others;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.vec_util.all;

entity tb is end entity;

architecture sim of tb is
  signal clk, rst : std_logic := '1';
  signal sel : std_logic_vector(1 downto 0) := "00";
  signal q4, z4, m4 : std_logic_vector(3 downto 0);
  signal q2, z2, m2 : std_logic_vector(0 to 1);
  signal bus8 : std_logic_vector(7 downto 0);
begin
  u4 : entity work.flags port map (clk, rst, sel, q4, z4, m4);
  u2 : entity work.flags port map (clk, rst, sel, q2, z2, m2);
  process
    variable v : std_logic_vector(5 downto 0) := "101010";
    variable w : std_logic_vector(1 to 3);
  begin
    clear(v);
    fill(w, '1');
    report "v=" & to_string(v) & " w=" & to_string(w);
    release_bus(bus8);
    clk <= '0'; wait for 1 ns; clk <= '1'; wait for 1 ns;
    report "bus=" & to_string(bus8) & " q4=" & to_string(q4) & " z4=" & to_string(z4) & " m4=" & to_string(m4)
      & " q2=" & to_string(q2) & " z2=" & to_string(z2) & " m2=" & to_string(m2);
    rst <= '0'; sel <= "11";
    drive_bus(bus8, true);
    clk <= '0'; wait for 1 ns; clk <= '1'; wait for 1 ns;
    report "bus=" & to_string(bus8) & " q4=" & to_string(q4) & " z4=" & to_string(z4) & " m4=" & to_string(m4)
      & " q2=" & to_string(q2) & " z2=" & to_string(z2) & " m2=" & to_string(m2);
    sel <= "01";
    drive_bus(bus8, false);
    wait for 1 ns;
    report "bus=" & to_string(bus8) & " m4=" & to_string(m4) & " m2=" & to_string(m2);
    wait;
  end process;
end architecture;
