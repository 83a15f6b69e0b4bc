-- Names that select declarations of a generate statement's body through its label, read inside the body:
-- constants, signals, a subtype, a function, the for-generate parameter, a nested generate's body, the
-- bodies of if- and case-generate alternatives, and an alias, a record type, a shared variable's methods
-- and a block's constant.
entity pass is
  port (d : in integer; q : out integer);
end entity pass;

architecture rtl of pass is
begin
  q <= d + 100;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  constant mode : natural := 2;
  type counter_t is protected
    procedure add(n : integer);
    impure function get return integer;
  end protected counter_t;
  type counter_t is protected body
    variable total : integer := 0;
    procedure add(n : integer) is
    begin
      total := total + n;
    end procedure add;
    impure function get return integer is
    begin
      return total;
    end function get;
  end protected body counter_t;
begin
  g : for i in 1 to 2 generate
    constant c : integer := i * 10;
    signal s, r : integer := 0;
    subtype small is integer range 0 to g.c;
    function twice(x : integer) return integer is
    begin
      return 2 * x + g.c;
    end function twice;
  begin
    g.s <= g.twice(g.i);
    u : entity work.pass port map (d => g.s, q => g.r);
    inner : for j in 0 to 1 generate
      constant k : integer := g.c + j;
    begin
      process
      begin
        wait for 1 ns;
        report "g" & integer'image(g.i) & ".inner" & integer'image(inner.j) & " k=" &
               integer'image(g.inner.k) & " small'high=" & integer'image(g.small'high);
        wait;
      end process;
    end generate inner;
    process
    begin
      wait for 2 ns;
      report "g" & integer'image(g.i) & " s=" & integer'image(g.s) & " r=" & integer'image(g.r);
      wait;
    end process;
  end generate g;

  choose : if mode = 1 generate
    constant c : string := "first";
  begin
    process begin report "if " & choose.c; wait; end process;
  end;
  elsif mode = 2 generate
    constant c : string := "second";
  begin
    process begin report "if " & choose.c; wait; end process;
  end;
  end generate choose;

  pick : case mode generate
    when 1 =>
      signal v : bit := '0';
    begin
      process begin report "case one " & bit'image(pick.v); wait; end process;
    end;
    when others =>
      signal v : bit := '1';
    begin
      process begin report "case other " & bit'image(pick.v); wait; end process;
    end;
  end generate pick;

  pg : for i in 1 to 2 generate
    signal s : integer := i;
    alias a : integer is pg.s;
    shared variable counter : counter_t;
    type rec is record
      f : integer;
    end record rec;
    constant r : pg.rec := (f => i * 7);
  begin
    b : block
      constant bc : integer := pg.r.f + 1;
    begin
      process
      begin
        pg.counter.add(pg.a);
        wait for 3 ns;
        report "pg" & integer'image(i) & " bc=" & integer'image(pg.b.bc) & " counter=" &
               integer'image(pg.counter.get);
        wait;
      end process;
    end block b;
  end generate pg;
end architecture sim;
