-- Forces from a test bench through external names and on its own signals: the default mode on an internal
-- signal seen one delta later through a concurrent assignment, an out-mode force on the actual of an out
-- port that the port itself does not see, and an in-mode force on an in port that the instance sees.
library ieee; use ieee.std_logic_1164.all;
entity dut is port (i : in std_logic; o : out std_logic; v : out std_logic_vector(3 downto 0)); end;
architecture r of dut is
  signal int : std_logic := '0';
begin
  int <= not i;
  o <= int;
  v <= (others => i);
  mon: process (i, int) begin
    report "dut i=" & std_logic'image(i) & " int=" & std_logic'image(int) & " o=" & std_logic'image(o);
  end process;
end;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal i, o : std_logic := '0';
  signal v : std_logic_vector(3 downto 0);
  alias dint is <<signal .tb.u.int : std_logic>>;
begin
  u: entity work.dut port map (i, o, v);
  p: process begin
    wait for 1 ns;
    report "tb o=" & std_logic'image(o) & " v=" & to_string(v);
    dint <= force 'Z';
    wait for 0 ns;
    report "forced d1 o=" & std_logic'image(o) & " dint=" & std_logic'image(dint);
    wait for 0 ns;
    report "forced d2 o=" & std_logic'image(o);
    i <= '1';
    wait for 1 ns;
    report "i=1 o=" & std_logic'image(o) & " dint=" & std_logic'image(dint);
    dint <= release;
    wait for 0 ns;
    report "released d1 o=" & std_logic'image(o) & " dint=" & std_logic'image(dint);
    wait for 1 ns;
    report "released o=" & std_logic'image(o) & " dint=" & std_logic'image(dint);
    v <= force out "1010";
    wait for 0 ns;
    report "v out force=" & to_string(v) & " " & to_string(<<signal .tb.u.v : std_logic_vector>>);
    v <= release out;
    wait for 0 ns;
    report "v released=" & to_string(v);
    <<signal .tb.u.i : std_logic>> <= force in 'X';
    wait for 1 ns;
    report "in force: i=" & std_logic'image(i) & " o=" & std_logic'image(o) & " v=" & to_string(v);
    <<signal .tb.u.i : std_logic>> <= release in;
    wait for 1 ns;
    report "in release: o=" & std_logic'image(o) & " v=" & to_string(v);
    wait;
  end process;
end;
