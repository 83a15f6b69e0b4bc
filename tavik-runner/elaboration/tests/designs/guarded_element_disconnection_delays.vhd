-- Disconnection delays of single elements of a guarded bus: each element of the
-- driver disconnects after its own delay once the guard turns false, and the
-- bus resolves the remaining drivers element by element.
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal v : std_logic_vector(1 downto 0) bus := "HH";
  signal g : boolean := true;
  disconnect v(1) : std_logic after 1 ns;
  disconnect v(0) : std_logic after 3 ns;
begin
  b: block (g) begin
    v <= guarded "01";
  end block;
  -- A weak driver shows through once the guarded one lets go.
  weak: process begin
    v <= "HL";
    wait;
  end process;
  process begin
    wait for 1 ns;
    report time'image(now) & " v=" & to_string(v);
    g <= false;
    for i in 1 to 4 loop
      wait for 1 ns;
      report time'image(now) & " v=" & to_string(v);
    end loop;
    g <= true;
    wait for 0 ns;
    wait for 0 ns;
    report time'image(now) & " reconnected v=" & to_string(v);
    wait;
  end process;
end;
