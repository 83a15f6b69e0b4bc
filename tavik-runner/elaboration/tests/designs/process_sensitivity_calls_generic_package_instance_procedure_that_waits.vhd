library ieee; use ieee.std_logic_1164.all;
package gen_pkg is
  generic (W : positive);
  procedure shift_in(signal clk : in std_logic; signal sr : inout std_logic_vector(W - 1 downto 0); b : std_logic);
  function ones return std_logic_vector;
end package;
package body gen_pkg is
  procedure shift_in(signal clk : in std_logic; signal sr : inout std_logic_vector(W - 1 downto 0); b : std_logic) is
  begin
    wait until rising_edge(clk);
    sr <= sr(W - 2 downto 0) & b;
  end;
  function ones return std_logic_vector is
    constant r : std_logic_vector(W - 1 downto 0) := (others => '1');
  begin return r; end;
end package body;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  package p4 is new work.gen_pkg generic map (W => 4);
  package p6 is new work.gen_pkg generic map (W => 6);
  signal clk : std_logic := '0';
  signal s4 : std_logic_vector(3 downto 0) := (others => '0');
  signal s6 : std_logic_vector(5 downto 0) := (others => '0');
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  bad: process(clk) begin
    if clk = '1' then p4.shift_in(clk, s4, '0'); end if;
  end process;
  process begin
    for i in 0 to 4 loop
      p4.shift_in(clk, s4, '1');
      p6.shift_in(clk, s6, clk);
    end loop;
    wait for 1 ns;
    report to_string(s4) & " " & to_string(s6) & " " & to_string(p4.ones) & " " & to_string(p6.ones) & " " & time'image(now);
    stop <= true;
    wait;
  end process;
end;
