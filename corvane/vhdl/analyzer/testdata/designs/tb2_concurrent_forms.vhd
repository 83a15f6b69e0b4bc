-- Concurrent forms of test benches: a clock from a concurrent procedure call with named
-- signal actuals, postponed procedure calls, assertions and processes, conditional and
-- selected (also matching) signal assignments with unaffected and transport, a guarded
-- block on a clock edge; drivers from procedures declared in a process and in a package
-- (through signal parameters), reading out ports and out variable parameters, a signal
-- declared in a package driven by a process.
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
entity tb2_concurrent_forms is end;
architecture tb of tb2_concurrent_forms is
  signal clk, rst, a, b, y, z : std_logic := '0';
  signal sel : std_logic_vector(1 downto 0) := "00";
  signal cnt : unsigned(3 downto 0) := x"0";
  procedure clock_gen (signal c : out std_logic; constant period : in time; signal stop : in boolean) is
  begin
    while not stop loop
      c <= '1'; wait for period / 2;
      c <= '0'; wait for period / 2;
    end loop;
    wait;
  end procedure;
  procedure watch (signal s : in std_logic; constant name : in string) is
  begin
    report name & " = " & std_logic'image(s);
  end procedure;
  signal stop : boolean := false;
begin
  cg : clock_gen(c => clk, period => 10 ns, stop => stop);
  w1 : postponed watch(y, "y");
  postponed assert not (a = '1' and b = '1') report "a and b" severity warning;
  pp : postponed process (clk) is begin
    if rising_edge(clk) then cnt <= cnt + 1; end if;
  end process pp;
  y <= a and b when sel = "00" else
       a or b when sel = "01" else
       unaffected;
  with sel select? z <= a when "1-", b when "01", '0' when others;
  with sel select y <= transport a after 1 ns when "10", unaffected when others;
  rst <= '1', '0' after 25 ns;
  stop <= true after 200 ns;
  blk : block (rising_edge(clk)) is
    signal q : std_logic_vector(3 downto 0);
  begin
    q <= guarded std_logic_vector(cnt);
  end block;
end;

library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
package cf2_drive_pkg is
  signal pkg_sig : std_logic := '0';
  procedure toggle (signal s : inout std_logic);
  procedure readback (variable v : out integer; signal o : out std_logic);
end;
package body cf2_drive_pkg is
  procedure toggle (signal s : inout std_logic) is begin s <= not s; end;
  procedure readback (variable v : out integer; signal o : out std_logic) is
  begin
    v := 3;
    v := v + 1;
    o <= '1';
  end;
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all; use work.cf2_drive_pkg.all;
entity tb2_driver_scopes is port (q : out std_logic; cnt : out unsigned(3 downto 0); b : buffer std_logic); end;
architecture a of tb2_driver_scopes is
  signal clk : std_logic := '0';
  signal x : std_logic;
begin
  q <= not q when rising_edge(clk);
  cnt <= cnt + 1 when rising_edge(clk);
  b <= not b after 3 ns;
  process
    variable v : integer;
    procedure local_drive is begin clk <= not clk; end;
    procedure pulse (n : natural) is
    begin
      for i in 1 to n loop
        x <= '1';
        wait for 1 ns;
        x <= '0';
        wait for 1 ns;
      end loop;
    end;
  begin
    pulse(2);
    local_drive;
    toggle(pkg_sig);
    pkg_sig <= '1';
    readback(v, x);
    wait for 5 ns;
  end process;
end;
