-- Signal formals of unconstrained records associated in parts whose open fields' actuals are slices with
-- static bounds, or signals whose bounds come from a generic: each such field takes the actual's index
-- range; the formal sees and drives its actuals.
entity tb is
  generic (g : natural := 2);
end entity tb;

architecture sim of tb is
  type rec is record
    a : bit_vector;
    n : integer;
  end record;
  signal sv : bit_vector(0 to 3) := "0110";
  signal sg : bit_vector(1 to g) := (others => '1');
  signal sn : integer := 5;
  procedure show_signal(signal r : in rec) is
  begin
    report to_string(r.a) & " " & integer'image(r.a'left) & " " & integer'image(r.a'right) & " " &
           integer'image(r.n);
  end procedure;
  procedure drive_signal(signal r : out rec) is
  begin
    for i in r.a'range loop
      r.a(i) <= '1';
    end loop;
    r.n <= r.a'length;
  end procedure;
begin
  process
  begin
    show_signal(r.a => sv(1 to 2), r.n => sn);
    show_signal(r.a => sg, r.n => sn);
    drive_signal(r.a => sv(2 to 3), r.n => sn);
    wait for 1 ns;
    report to_string(sv) & " " & integer'image(sn);
    wait;
  end process;
end architecture sim;
