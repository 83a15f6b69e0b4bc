library ieee; use ieee.std_logic_1164.all;
entity drv is
  port (en : in boolean; val : in std_logic; b : inout std_logic bus);
end;
architecture rtl of drv is
begin
  g : block (en) begin
    b <= guarded val after 1 ns;
  end block;
end;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal en1, en2, en3 : boolean := false;
  signal bus_s : std_logic bus := 'H';
  signal sel : integer range 0 to 3 := 0;
  signal cs, ss : std_logic register;
  signal v1, v2 : std_logic := '0';
  disconnect cs : std_logic after 3 ns;
  disconnect ss : std_logic after 0 ns;
begin
  d1 : entity work.drv port map (en => en1, val => v1, b => bus_s);
  d2 : entity work.drv port map (en => en2, val => v2, b => bus_s);
  blk : block (en3)
  begin
    cs <= guarded '1' when sel = 1 else 'Z' when sel = 2 else '0';
    with sel select
      ss <= guarded 'L' when 0, 'H' when 1, 'X' when others;
    process (guard)
    begin
      report "guard now " & boolean'image(guard);
    end process;
  end block;
  stim : process begin
    wait for 5 ns; en1 <= true; v1 <= '1';
    wait for 5 ns; en2 <= true; v2 <= '0';
    wait for 5 ns; en1 <= false;
    wait for 5 ns; en2 <= false;
    wait for 5 ns; en3 <= true; sel <= 1;
    wait for 5 ns; sel <= 2;
    wait for 5 ns; en3 <= false;
    wait for 5 ns; sel <= 3; en3 <= true;
    wait for 5 ns;
    wait;
  end process;
  mon : process (bus_s, cs, ss)
  begin
    report "bus=" & std_logic'image(bus_s) & " cs=" & std_logic'image(cs) & " ss=" & std_logic'image(ss);
  end process;
end;
