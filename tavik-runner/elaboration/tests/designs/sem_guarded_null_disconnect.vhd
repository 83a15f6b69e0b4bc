-- Null transactions on guarded signals of kind bus and register, from waveforms of a process and from
-- guarded assignments of a block under disconnection specifications (all, and of a type): a bus with no
-- connected driver resolves the empty set, a register keeps its value; 'DRIVING follows the connection.
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal bs : std_logic bus := 'H';
  signal rg : std_logic register := '0';
  signal v : std_logic_vector(1 downto 0) bus := "HH";
  signal g : boolean := false;
  disconnect all : std_logic after 1 ns;
  disconnect v : std_logic_vector after 3 ns;
begin
  p1 : process begin
    report "p1 driving=" & boolean'image(bs'driving) & " dv=" & std_logic'image(bs'driving_value);
    bs <= '1', null after 2 ns;
    rg <= '1', null after 2 ns;
    v <= "10", null after 4 ns;
    wait for 1 ns;
    report "p1 1ns driving=" & boolean'image(bs'driving) & " bs=" & std_logic'image(bs) & " rg=" & std_logic'image(rg);
    wait for 2 ns;
    report "p1 3ns driving=" & boolean'image(bs'driving) & " bs=" & std_logic'image(bs) & " rg=" & std_logic'image(rg) & " v=" & to_string(v);
    wait for 2 ns;
    report "p1 5ns v=" & to_string(v) & " v'driving=" & boolean'image(v'driving) & " v(0)'driving=" & boolean'image(v(0)'driving);
    bs <= '0';
    wait for 1 ns;
    report "p1 6ns bs=" & std_logic'image(bs) & " driving=" & boolean'image(bs'driving) & " dv=" & std_logic'image(bs'driving_value);
    g <= true;
    wait for 1 ns;
    g <= false;
    wait for 5 ns;
    report "end bs=" & std_logic'image(bs) & " rg=" & std_logic'image(rg);
    wait;
  end process;
  b : block (g) begin
    bs <= guarded 'Z';
    rg <= guarded 'Z';
  end block;
  mon : process(bs, rg, v) begin
    report "mon bs=" & std_logic'image(bs) & " rg=" & std_logic'image(rg) & " v=" & to_string(v);
  end process;
end;
