package algo_gpkg is
  generic (type t; function less(a, b : t) return boolean);
  function pick generic (function better(a, b : t) return boolean) parameter (a, b : t) return t;
  function larger is new pick generic map (better => less);
  procedure sort3(variable a, b, c : inout t);
end package;

package body algo_gpkg is
  function pick generic (function better(a, b : t) return boolean) parameter (a, b : t) return t is
  begin
    if better(a, b) then
      return b;
    end if;
    return a;
  end function;

  procedure sort3(variable a, b, c : inout t) is
    procedure swap generic (type e) parameter (variable x, y : inout e) is
      variable tmp : e := x;
    begin
      x := y;
      y := tmp;
    end procedure;
    procedure swap_t is new swap generic map (e => t);
  begin
    if less(b, a) then
      swap_t(a, b);
    end if;
    if less(c, b) then
      swap_t(b, c);
    end if;
    if less(b, a) then
      swap_t(a, b);
    end if;
  end procedure;
end package body;

entity tb is
end entity;

architecture sim of tb is
  type pair_t is record
    k : integer;
    tag : character;
  end record;
  function pair_less(a, b : pair_t) return boolean is
  begin
    return a.k < b.k;
  end function;

  type book_t is protected
    procedure note(p : pair_t);
    procedure note_all generic (type e; function conv(x : e) return pair_t) parameter (x, y : e);
    function as_pair(i : integer) return pair_t;
    procedure note_ints is new note_all generic map (e => integer, conv => as_pair);
    impure function best return pair_t;
    impure function sorted return string;
  end protected;

  type book_t is protected body
    package pair_algo is new work.algo_gpkg generic map (t => pair_t, less => pair_less);
    variable top : pair_t := (integer'low, '-');
    variable a, b, c : pair_t := (0, '0');

    procedure note(p : pair_t) is
    begin
      top := pair_algo.larger(top, p);
      a := b;
      b := c;
      c := p;
    end procedure;

    procedure note_all generic (type e; function conv(x : e) return pair_t) parameter (x, y : e) is
    begin
      note(conv(x));
      note(conv(y));
    end procedure;

    function as_pair(i : integer) return pair_t is
    begin
      return (i, character'val(character'pos('a') + (i mod 26)));
    end function;

    impure function best return pair_t is
    begin
      return top;
    end function;

    impure function sorted return string is
      variable x, y, z : pair_t;
    begin
      x := a;
      y := b;
      z := c;
      pair_algo.sort3(x, y, z);
      return x.tag & y.tag & z.tag & " " & integer'image(x.k) & "<=" & integer'image(y.k) & "<="
        & integer'image(z.k);
    end function;
  end protected body;

  shared variable book : book_t;
begin
  process
    variable p : pair_t;
  begin
    book.note((5, 'x'));
    book.note_ints(y => 30, x => 2);
    p := book.best;
    report "best " & integer'image(p.k) & p.tag & " sorted " & book.sorted;
    book.note((-4, 'n'));
    report "best " & integer'image(book.best.k) & book.best.tag & " sorted " & book.sorted;
    wait;
  end process;
end architecture;
