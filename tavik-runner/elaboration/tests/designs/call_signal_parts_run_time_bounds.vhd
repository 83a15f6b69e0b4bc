-- Signal formals associated in parts whose bounds are known only at run time: an open field's actual is an
-- unconstrained signal parameter of the calling procedure, and an array of unconstrained elements takes its
-- elements' bounds from such an actual; the formal sees and drives its actuals.
entity tb is
end entity tb;

architecture sim of tb is
  type rec is record
    a : bit_vector;
    n : integer;
  end record;
  type rows is array (natural range <>) of bit_vector;
  signal sv : bit_vector(0 to 7) := "01101001";
  signal sn : integer := 5;
  signal r0, r1 : bit_vector(3 downto 0) := "1100";
  procedure show_signal(signal r : in rec) is
  begin
    report to_string(r.a) & " " & integer'image(r.a'left) & " " & integer'image(r.a'right) & " " &
           integer'image(r.n);
  end procedure;
  procedure drive_signal(signal r : out rec) is
  begin
    r.a <= (r.a'range => '1');
    r.n <= r.a'length;
  end procedure;
  procedure show_rows(signal m : in rows) is
  begin
    report integer'image(m'length) & " x " & integer'image(m(m'left)'length) & " " &
           to_string(m(m'left)) & " " & to_string(m(m'right));
  end procedure;
  procedure relay(signal v : in bit_vector; signal w : in bit_vector; signal n : in integer) is
  begin
    show_signal(r.a => v, r.n => n);
    show_rows(m(0) => v, m(1) => w);
  end procedure;
  procedure relay_out(signal v : out bit_vector; signal n : out integer) is
  begin
    drive_signal(r.a => v, r.n => n);
  end procedure;
begin
  process
  begin
    relay(sv(1 to 4), sv(4 to 7), sn);
    relay(r0, r1, sn);
    drive_signal(r.a => sv(2 to 4), r.n => sn);
    wait for 1 ns;
    report to_string(sv) & " " & integer'image(sn);
    relay_out(r1(2 downto 1), sn);
    wait for 1 ns;
    report to_string(r1) & " " & integer'image(sn);
    wait;
  end process;
end architecture sim;
