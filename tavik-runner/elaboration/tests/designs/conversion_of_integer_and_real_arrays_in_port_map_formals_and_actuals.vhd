package tp is
  type small is range -100 to 100;
  type ints is array (natural range <>) of integer;
  type smalls is array (natural range <>) of small;
  type reals is array (natural range <>) of real;
end;
use work.tp.all;
entity dut is
  port (x : in smalls(0 to 2); y : out smalls(0 to 2); z : out reals(0 to 2) := (others => 0.0));
end;
architecture rtl of dut is
begin
  y <= (x(2), x(1), x(0));
  z <= reals(x);
end;
use work.tp.all;
entity tb is end;
architecture a of tb is
  signal xi : ints(0 to 2) := (1, 2, 3);
  signal yi : ints(0 to 2);
  signal zi : ints(0 to 2);
begin
  u : entity work.dut port map (x => smalls(xi), ints(y) => yi, ints(z) => zi);
  process
  begin
    wait for 1 ns;
    report integer'image(yi(0)) & " " & integer'image(yi(1)) & " " & integer'image(yi(2));
    report integer'image(zi(0)) & " " & integer'image(zi(2));
    xi <= (-50, 60, 70);
    wait for 1 ns;
    report integer'image(yi(0)) & " " & integer'image(yi(1)) & " " & integer'image(yi(2));
    report integer'image(zi(0)) & " " & integer'image(zi(2));
    wait;
  end process;
end;
