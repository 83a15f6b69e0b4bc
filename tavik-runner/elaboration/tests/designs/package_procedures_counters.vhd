library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package tb_pkg is
  constant CLK_PERIOD : time := 10 ns;
  procedure clk_gen(signal clk : out std_logic; signal run : in boolean);
  procedure wait_cycles(signal clk : in std_logic; n : natural);
  function crc8(data : std_logic_vector; init : std_logic_vector(7 downto 0)) return std_logic_vector;
  type counters_t is protected
    procedure incr(name : string);
    impure function get(name : string) return natural;
  end protected;
end package;

package body tb_pkg is
  procedure clk_gen(signal clk : out std_logic; signal run : in boolean) is
  begin
    while run loop
      clk <= '0'; wait for CLK_PERIOD / 2;
      clk <= '1'; wait for CLK_PERIOD / 2;
    end loop;
    wait;
  end procedure;
  procedure wait_cycles(signal clk : in std_logic; n : natural) is
  begin
    for i in 1 to n loop wait until rising_edge(clk); end loop;
  end procedure;
  function crc8(data : std_logic_vector; init : std_logic_vector(7 downto 0)) return std_logic_vector is
    variable crc : std_logic_vector(7 downto 0) := init;
    variable fb : std_logic;
  begin
    for i in data'range loop
      fb := crc(7) xor data(i);
      crc := crc(6 downto 0) & '0';
      if fb = '1' then crc := crc xor x"07"; end if;
    end loop;
    return crc;
  end function;
  type counters_t is protected body
    type cnt_arr is array (0 to 3) of natural;
    variable names : string(1 to 16) := (others => ' ');
    variable cnts : cnt_arr := (others => 0);
    impure function slot(name : string) return natural is
    begin
      for i in 0 to 3 loop
        if names(i * 4 + 1 to i * 4 + 4) = name then return i; end if;
        if names(i * 4 + 1) = ' ' then names(i * 4 + 1 to i * 4 + 4) := name; return i; end if;
      end loop;
      return 0;
    end function;
    procedure incr(name : string) is
      variable s : natural;
    begin
      s := slot(name);
      cnts(s) := cnts(s) + 1;
    end procedure;
    impure function get(name : string) return natural is
    begin return cnts(slot(name)); end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tb_pkg.all;

entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal run : boolean := true;
  signal cnt : unsigned(7 downto 0) := (others => '0');
  shared variable stats : counters_t;
begin
  clk_gen(clk, run);
  process (clk) begin
    if rising_edge(clk) then cnt <= cnt + 3; end if;
  end process;
  process
  begin
    wait_cycles(clk, 5);
    report "cnt=" & to_string(to_integer(cnt)) & " crc=" & to_hstring(crc8(std_logic_vector(cnt), x"FF"));
    for i in 1 to 10 loop
      wait until rising_edge(clk);
      if cnt(0) = '1' then stats.incr("odd "); else stats.incr("even"); end if;
    end loop;
    report "odd " & integer'image(stats.get("odd ")) & " even " & integer'image(stats.get("even"));
    run <= false;
    wait;
  end process;
end;
