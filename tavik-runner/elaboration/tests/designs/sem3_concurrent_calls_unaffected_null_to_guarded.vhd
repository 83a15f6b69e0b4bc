-- Concurrent procedure calls with signal parameters (a clock generator that never returns, a counter, a
-- watcher of 'LAST_VALUE), concurrent assignments with unaffected, and null waveforms from a process to
-- guarded signals of kind bus and register that guarded assignments of a block also drive.
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  procedure pulse_count(signal clk : in std_logic; signal n : inout natural; constant lim : natural) is
  begin
    if rising_edge(clk) and n < lim then n <= n + 1; end if;
  end;
  procedure watch(signal s : in integer; constant tag : string) is
  begin
    report tag & "=" & integer'image(s) & " last=" & integer'image(s'last_value) & " ev=" & boolean'image(s'event);
  end;
  procedure gen(signal o : out std_logic; constant per : time; constant cnt : natural) is
  begin
    for i in 1 to cnt loop
      o <= '1'; wait for per / 2; o <= '0'; wait for per / 2;
    end loop;
    wait;
  end;
  signal clk : std_logic := '0';
  signal n : natural := 0;
  signal sel : integer := 0;
  signal u, x : integer := -1;
  signal en : boolean := false;
  signal gb : std_logic bus := 'L';
  signal gr : std_logic register := 'L';
begin
  gen(clk, 2 ns, 6);
  pulse_count(clk, n, 4);
  watch(u, "u");
  watch(s => x, tag => "x");
  u <= 1 when sel = 1 else unaffected when sel = 2 else 3 when sel = 3 else unaffected;
  with sel select x <= 10 after 1 ns when 1, unaffected when 2 | 3, 40 when others;
  gblk : block (en) begin
    gb <= guarded '1' when sel = 1 else '0';
    gr <= guarded '1' when sel = 1 else 'H' after 1 ns when sel = 3 else '0';
    nul : process (sel) begin
      if sel = 2 then gb <= null; gr <= '1', null after 1 ns; end if;
    end process;
  end block;
  stim : process begin
    wait for 1 ns; sel <= 1;
    wait for 2 ns; sel <= 2; en <= true;
    wait for 2 ns; sel <= 3;
    wait for 2 ns; sel <= 4;
    wait for 2 ns; sel <= 2;
    wait for 2 ns; en <= false; sel <= 1;
    wait for 2 ns;
    report "end n=" & integer'image(n);
    wait;
  end process;
  mon : process (n, gb, gr) begin
    report "n=" & integer'image(n) & " gb=" & std_logic'image(gb) & " gr=" & std_logic'image(gr);
  end process;
end;
