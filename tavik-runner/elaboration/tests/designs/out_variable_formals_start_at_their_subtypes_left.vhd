-- Scalar out variable parameters start with the leftmost value of their subtype, read before any write:
-- static ranges of integer, enumeration, character, boolean and real subtypes, a descending range, a range
-- known only at run time, a nested procedure and a protected method. The callee then reads and writes
-- them as ordinary variables.
entity tb is
  generic (lo : integer := 4; hi : integer := 12);
end entity;

architecture sim of tb is
  type level is (low, mid, high);
  subtype small is integer range 3 to 9;
  subtype down is integer range 20 downto 10;
  subtype span is integer range lo to hi;

  procedure get_pos(p : out positive; seen : out integer) is
  begin
    seen := p;
    p := p + 1;
  end procedure;

  procedure get_level(l : out level; seen : out level) is
  begin
    seen := l;
  end procedure;

  procedure get_small(s : out small; d : out down; seen_s : out integer; seen_d : out integer) is
  begin
    seen_s := s;
    seen_d := d;
  end procedure;

  procedure get_others(c : out character; b : out boolean; r : out real) is
  begin
    report "c=" & character'image(c) & " b=" & boolean'image(b) & " r=" & real'image(r);
  end procedure;

  -- The copy of an out formal into a variable of the same subtype keeps its value.
  procedure copy_small(s : out small; into : out small) is
  begin
    into := s;
    s := into + 2;
  end procedure;

  type counter is protected
    procedure take(v : out positive; seen : out integer);
  end protected;

  type counter is protected body
    variable n : natural := 0;
    procedure take(v : out positive; seen : out integer) is
    begin
      seen := v;
      n := n + 1;
      v := n + 10;
    end procedure;
  end protected body;

  shared variable shared_counter : counter;
begin
  process
    variable p : positive := 7;
    variable seen : integer;
    variable l, ls : level := high;
    variable s, s2 : small := 5;
    variable d : down := 15;
    variable ss, sd : integer;
    variable c : character := 'x';
    variable b : boolean := true;
    variable r : real := 2.5;
    variable x : span := 7;

    procedure inner(y : out span; z : out span) is
    begin
      seen := y;
      y := z + 1;
    end procedure;
  begin
    get_pos(p, seen);
    report "p=" & integer'image(p) & " seen=" & integer'image(seen);
    get_level(l, ls);
    report "seen level=" & level'image(ls);
    get_small(s, d, ss, sd);
    report "seen small=" & integer'image(ss) & " seen down=" & integer'image(sd);
    get_others(c, b, r);
    copy_small(s, s2);
    report "s=" & integer'image(s) & " s2=" & integer'image(s2);
    inner(x, x);
    report "x=" & integer'image(x) & " seen=" & integer'image(seen);
    shared_counter.take(p, seen);
    report "p=" & integer'image(p) & " seen=" & integer'image(seen);
    shared_counter.take(p, seen);
    report "p=" & integer'image(p) & " seen=" & integer'image(seen);
    wait;
  end process;
end architecture;
