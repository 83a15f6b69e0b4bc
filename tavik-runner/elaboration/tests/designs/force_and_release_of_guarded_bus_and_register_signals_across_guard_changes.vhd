library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal g : boolean := false;
  signal s : std_logic bus := 'H';
  signal r : std_logic register := '0';
  disconnect s : std_logic after 1 ns;
  disconnect r : std_logic after 1 ns;
begin
  b: block (g) begin
    s <= guarded '0';
    r <= guarded '1';
  end block;
  process begin
    wait for 2 ns;
    report "s=" & std_logic'image(s) & " r=" & std_logic'image(r);
    s <= force 'W'; r <= force 'X';
    wait for 1 ns;
    report "forced s=" & std_logic'image(s) & " r=" & std_logic'image(r);
    g <= true;
    wait for 1 ns;
    report "guard on, forced s=" & std_logic'image(s) & " r=" & std_logic'image(r);
    s <= release; r <= release;
    wait for 1 ns;
    report "released s=" & std_logic'image(s) & " r=" & std_logic'image(r);
    g <= false;
    wait for 2 ns;
    report "guard off s=" & std_logic'image(s) & " r=" & std_logic'image(r) & " s'last_value=" & std_logic'image(s'last_value);
    wait;
  end process;
end;
