-- Sequential idioms: aggregate targets, qualified expressions, slices, string cases,
-- conditional variable assignments, impure functions, procedures with signal parameters.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity seq_idioms is
  port (
    clk   : in  std_logic;
    a, b  : in  unsigned(7 downto 0);
    cmd   : in  string(1 to 4);
    hi    : out std_logic_vector(3 downto 0);
    lo    : out std_logic_vector(3 downto 0);
    carry : out std_logic;
    sum   : out unsigned(7 downto 0);
    pulse : out std_logic;
    sel   : out natural range 0 to 3
  );
end entity;

architecture rtl of seq_idioms is
  signal byte : std_logic_vector(7 downto 0);
  signal flags : std_logic_vector(0 to 3);
  signal tick_count : natural := 0;

  impure function ticks_elapsed return natural is
  begin
    return tick_count;
  end function;

  procedure pulse_for (signal p : out std_logic; constant cycles : in natural; signal c : in std_logic) is
  begin
    p <= '1';
    for i in 1 to cycles loop
      wait until rising_edge(c);
    end loop;
    p <= '0';
  end procedure;
begin
  (hi, lo) <= byte;

  process (clk)
    variable s : unsigned(8 downto 0);
    variable c : std_logic;
    variable m : natural;
    variable v : std_logic_vector(7 downto 0);
  begin
    if rising_edge(clk) then
      s := ('0' & a) + b;
      (c, v) := std_logic_vector(s);
      carry <= c;
      sum <= unsigned(v);
      byte <= v(3 downto 0) & v(7 downto 4);
      m := 3 when c = '1' else 2 when v(0) = '1' else 0;
      sel <= m;
      case cmd is
        when "nop " => flags <= "0000";
        when "add " => flags <= (0 => '1', others => '0');
        when "sub " | "cmp " => flags <= (1 => '1', 3 => c, others => '0');
        when others => flags <= (others => 'X');
      end case;
      tick_count <= ticks_elapsed + 1;
      flags(2 to 3) <= std_logic_vector'("10") when a > b else "01";
    end if;
  end process;

  generator : process
  begin
    wait until rising_edge(clk) and a = x"ff";
    pulse_for(pulse, 3, clk);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity seq_vars is
  port (
    x : in integer range -128 to 127;
    y : out std_logic_vector(7 downto 0);
    z : out integer
  );
end entity;

architecture beh of seq_vars is
begin
  process (x)
    variable t : signed(7 downto 0);
    variable r : integer;
    variable bits : bit_vector(7 downto 0);
  begin
    t := to_signed(x, 8);
    with x select
      r := 0 when 0,
           1 when 1 to 10,
           -1 when -128 to -1,
           2 when others;
    bits := to_bitvector(std_logic_vector(t));
    bits := bits sll 1;
    bits := bits rol 2;
    y <= to_stdlogicvector(bits);
    z <= r + integer'(5) * abs (x) / 2 rem 7 - 2 ** 3;
  end process;
end architecture;
