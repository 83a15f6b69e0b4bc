-- Disconnections of record fields, of a slice and of single
-- elements of guarded signals, with targets that are the whole signal, a
-- slice and one element; the elements no disconnection names disconnect
-- at once, and a weak driver shows through.
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  type rec is record
    a : std_logic;
    b : std_logic_vector(3 downto 0);
  end record;
  signal r : rec bus;
  signal w : std_logic_vector(3 downto 0) bus;
  signal g : boolean := true;
  disconnect r.a : std_logic after 2 ns;
  disconnect r.b(3 downto 2) : std_logic_vector after 4 ns;
  disconnect w(3) : std_logic after 3 ns;
  disconnect w(1) : std_logic after 1 ns;
begin
  blk: block (g) begin
    r <= guarded ('1', "1010");
    w(3 downto 2) <= guarded "11";
    w(1) <= guarded '1';
    w(0) <= guarded '1';
  end block;
  weak: process begin
    w <= "LLLL";
    wait;
  end process;
  process
    procedure show is
    begin
      report time'image(now) & " r.a=" & std_logic'image(r.a) & " r.b=" & to_string(r.b) &
             " w=" & to_string(w);
    end procedure;
  begin
    wait for 1 ns;
    show;
    g <= false;
    for i in 1 to 5 loop
      wait for 1 ns;
      show;
    end loop;
    wait;
  end process;
end;
