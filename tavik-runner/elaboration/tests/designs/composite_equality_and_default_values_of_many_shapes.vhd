-- Equality of composites of many shapes and the default values of locals, each in a function called in a
-- loop so that native code runs it too.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type color_t is (red, green, blue);
  subtype small_t is integer range 5 to 10;
  subtype down_t is integer range 10 downto -3;
  type int_array is array (natural range <>) of integer;
  type real_array is array (natural range <>) of real;
  type color_array is array (natural range <>) of color_t;
  type pair_t is record
    c : color_t;
    n : integer;
  end record;
  type pair_array is array (natural range <>) of pair_t;
  type matrix_t is array (0 to 2) of std_logic_vector(3 downto 0);
  type mixed_t is record
    flag : boolean;
    r : real;
    t : time;
    c : character;
    v : std_logic_vector(5 downto 0);
    s : small_t;
    d : down_t;
    u : bit_vector(2 downto 0);
  end record;
  type open_t is record
    id : natural;
    bytes : int_array;
    tail : color_t;
  end record;
  type nest_t is record
    head : mixed_t;
    pairs : pair_array(0 to 2);
    m : matrix_t;
  end record;
  type big_t is array (0 to 99) of mixed_t;

  function mixed(i : natural) return mixed_t is
    variable m : mixed_t;
  begin
    m.flag := i mod 2 = 0;
    m.r := real(i) * 0.5;
    m.t := i * 1 ns;
    m.c := character'val(65 + i mod 26);
    m.v := std_logic_vector(to_unsigned(i mod 64, 6));
    m.s := 5 + i mod 6;
    m.d := 10 - i mod 14;
    m.u := to_bitvector(std_logic_vector(to_unsigned(i mod 8, 3)));
    return m;
  end function;

  function open_of(i, n : natural) return open_t is
    variable b : int_array(0 to n - 1);
  begin
    for k in b'range loop
      b(k) := i * 7 + k;
    end loop;
    return (id => i, bytes => b, tail => color_t'val(i mod 3));
  end function;

  -- every local starts at its subtype's left value
  function defaults_hash(i : natural) return integer is
    variable m : mixed_t;
    variable p : pair_array(1 to 4);
    variable n : nest_t;
    variable b : big_t;
    variable h : integer := i;
  begin
    if m.flag then h := h + 1; end if;
    if m.r = real'low then h := h + 2; end if;
    if m.t = time'low then h := h + 4; end if;
    if m.c = nul then h := h + 8; end if;
    if m.v = "UUUUUU" then h := h + 16; end if;
    if m.s = 5 and m.d = 10 then h := h + 32; end if;
    if p(4).c = red and p(3).n = integer'low then h := h + 64; end if;
    if n.head = m and n.m(2) = "UUUU" and n.pairs(1) = p(1) then h := h + 128; end if;
    if b(99) = m and b(0).u = "000" then h := h + 256; end if;
    m.s := 7;
    b(50).d := -3;
    return h;
  end function;
begin
  process
    variable a, b : mixed_t;
    variable ia, ib : int_array(0 to 7);
    variable ra : real_array(0 to 2);
    variable rb : real_array(1 to 3);
    variable ca : color_array(0 to 5);
    variable pa : pair_array(0 to 3);
    variable pb : pair_array(4 to 7);
    variable ma, mb : matrix_t;
    variable oa, ob : open_t(bytes(0 to 3));
    variable na, nb : nest_t;
    variable sv : std_logic_vector(7 downto 0);
    variable su : std_logic_vector(0 to 7);
    variable equal_count, differ_count, hash : natural := 0;

    procedure tally(same : boolean) is
    begin
      if same then
        equal_count := equal_count + 1;
      else
        differ_count := differ_count + 1;
      end if;
    end procedure;
  begin
    for i in 0 to 199 loop
      a := mixed(i);
      b := mixed(i);
      tally(a = b);
      b.r := b.r + 0.25;
      tally(a = b);
      b := a;
      b.u(0) := not b.u(0);
      tally(a /= b);
      for k in ia'range loop
        ia(k) := i + k;
      end loop;
      ib := ia;
      tally(ia = ib);
      ib(7) := -ib(7) - 1;
      tally(ia = ib);
      tally(ia(0 to 6) = ib(0 to 6));
      tally(ia(1 to 4) = ib(0 to 3));
      tally(ia(2 to 3) = (i + 2, i + 3));
      -- reals: zero of either sign is one value
      ra := (0.0, real(i), -1.5);
      rb := (-0.0, real(i), -1.5);
      tally(ra = rb);
      ca := (red, green, blue, red, green, color_t'val(i mod 3));
      tally(ca(0 to 2) = ca(3 to 5));
      pa := ((red, i), (green, i + 1), (blue, -i), (red, 0));
      pb := pa;
      tally(pa = pb);
      pb(6).c := color_t'val((i + 1) mod 3);
      tally(pa = pb);
      tally(pa(0 to 1) = pb(4 to 5));
      ma := (x"1", std_logic_vector(to_unsigned(i mod 16, 4)), "ZZ01");
      mb := ma;
      tally(ma = mb);
      mb(1)(0) := 'X';
      tally(ma = mb);
      oa := open_of(i, 4);
      ob := open_of(i, 4);
      tally(oa = ob);
      ob.bytes(3) := 0;
      tally(oa = ob);
      tally(open_of(i, 2) = open_of(i, 3));
      tally(open_of(i, 0) = open_of(i, 0));
      na.head := a;
      na.pairs := pa(0 to 2);
      na.m := ma;
      nb := na;
      tally(na = nb);
      nb.pairs(2).n := nb.pairs(2).n + 1;
      tally(na = nb);
      -- a descending vector against an ascending one of the same elements
      sv := std_logic_vector(to_unsigned(i mod 256, 8));
      su := sv;
      tally(sv = su);
      tally(sv(7 downto 4) = su(0 to 3));
      tally(sv(3 downto 0) = su(0 to 3));
      hash := (hash + defaults_hash(i)) mod 1000003;
    end loop;
    report "equal " & integer'image(equal_count) & " differ " & integer'image(differ_count) & " defaults " &
      integer'image(hash);
    wait;
  end process;
end architecture;
