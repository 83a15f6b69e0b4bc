-- A static aggregate whose subelement has another length than the target signal's constrained one (a
-- record field, an element of an array of arrays): the assignment elaborates, a branch that never runs
-- does nothing, and the one that runs fails its check.
entity tb is end entity;

architecture sim of tb is
  type rec is record
    a : bit_vector;
    b : string;
  end record;
  type recs is array (natural range <>) of rec;
  signal s : rec(a(3 downto 0), b(1 to 2));
  signal t : recs(0 to 1)(a(1 downto 0), b(1 to 1));
  type words is array (0 to 1) of bit_vector(1 downto 0);
  signal w : words;
  signal never : boolean := false;
begin
  process
  begin
    if never then
      s <= (a => "101", b => "xy");
      t <= (0 => (a => "1", b => "x"), 1 => (a => "10", b => "y"));
      w <= ("1", "01");
    end if;
    s <= (a => "1010", b => "xy");
    t <= (0 => (a => "01", b => "p"), 1 => (a => "10", b => "q"));
    wait for 1 ns;
    report to_string(s.a) & " " & s.b & " " & to_string(t(1).a) & " " & t(0).b;
    s <= (a => "10", b => "xy");
    wait for 1 ns;
    report "not reached";
    wait;
  end process;
end architecture;
