-- Statements whose expressions resolve with the expectations of their places: conditions (with the
-- implicit condition operator), waveforms and their times, selectors and choices, guarded blocks, force
-- and release, returns and sensitivity lists.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package statement_helpers is
  function parity (v : std_ulogic_vector) return std_ulogic;
  function clip (x : integer; limit : natural) return integer;
  procedure pulse (signal s : out std_ulogic; constant width : in time);
  procedure bump (variable counter : inout natural; constant step : in positive := 1);
end package statement_helpers;

package body statement_helpers is
  function parity (v : std_ulogic_vector) return std_ulogic is
    variable result : std_ulogic := '0';
  begin
    for i in v'range loop
      result := result xor v(i);
    end loop;
    return result;
  end function parity;

  function clip (x : integer; limit : natural) return integer is
  begin
    if x > limit then
      return limit;
    elsif x < -limit then
      return -limit;
    else
      return x;
    end if;
  end function clip;

  procedure pulse (signal s : out std_ulogic; constant width : in time) is
  begin
    s <= '1', '0' after width;
  end procedure pulse;

  procedure bump (variable counter : inout natural; constant step : in positive := 1) is
  begin
    counter := counter + step;
  end procedure bump;
end package body statement_helpers;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.statement_helpers.all;

entity statement_expressions is
  port (
    clk   : in  std_ulogic;
    rst   : in  std_ulogic;
    sel   : in  std_ulogic_vector(1 downto 0);
    data  : in  std_ulogic_vector(7 downto 0);
    level : out integer range -100 to 100;
    q     : out std_ulogic;
    flag  : out std_ulogic);
begin
  assert data'length = 8 report "eight data bits" severity failure;
end entity statement_expressions;

architecture rtl of statement_expressions is
  constant half_period : time := 5 ns;
  signal count    : unsigned(3 downto 0) := (others => '0');
  signal enable   : std_ulogic := '0';
  signal mode     : integer range 0 to 3 := 0;
  signal ready    : boolean := false;
  signal shadow   : std_ulogic := '0';
  signal strobe   : std_ulogic := '0';
  signal selected : std_ulogic;
  signal gated    : std_ulogic;
  signal reg      : std_logic register := '0';
begin
  -- A condition of type std_ulogic goes through the implicit condition operator.
  counter : process (clk, rst) is
  begin
    if rst then
      count <= (others => '0');
    elsif rising_edge(clk) then
      if enable = '1' and ready then
        count <= count + 1;
      end if;
    end if;
  end process counter;

  control : process is
    variable steps : natural := 0;
    variable limit : integer;
  begin
    wait until clk = '1' for 20 ns;
    bump(steps);
    bump(steps, 2);
    limit := clip(steps * 10, 100);
    level <= limit after 1 ns;
    case mode is
      when 0 => enable <= '0';
      when 1 to 2 => enable <= '1';
      when others => null;
    end case;
    case sel is
      when "00" => mode <= 0;
      when "01" | "10" => mode <= 1;
      when others => mode <= 3;
    end case;
    outer : loop
      inner : for i in 0 to 3 loop
        next inner when i = 1;
        exit outer when steps > 10;
        steps := steps + i;
      end loop inner;
      exit when steps > 5;
    end loop outer;
    while not ready loop
      ready <= true;
      wait for half_period;
    end loop;
    pulse(strobe, 2 ns);
    report "cycle done" severity note;
    wait on clk, rst;
  end process control;

  flags : process (all) is
  begin
    flag <= parity(data) when enable = '1' else '0';
  end process flags;

  guarded_block : block (clk = '1' and not clk'stable) is
  begin
    shadow <= guarded data(0);
    gated <= '1' when guard else '0';
  end block guarded_block;

  with sel select selected <=
    data(0) when "00",
    data(1) when "01",
    data(2) when others;

  q <= selected when mode = 0 else shadow after 1 ns;

  release_test : process is
  begin
    wait for 10 ns;
    reg <= null;
    enable <= force '1';
    wait for 10 ns;
    enable <= release;
    wait;
  end process release_test;

  assert count /= "1111" or enable = '0' report "counter wrapped" severity warning;
end architecture rtl;
