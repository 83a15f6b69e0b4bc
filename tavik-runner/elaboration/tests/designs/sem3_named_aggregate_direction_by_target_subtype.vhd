-- A named aggregate takes the direction of the index subtype when its target's declared subtype leaves the
-- index range open (unconstrained formals and ports, aliases, a qualified expression of the unconstrained
-- type), and the direction of the target otherwise (constrained formals and objects, slices, elements,
-- record elements, constrained return types, locals of a formal's 'SUBTYPE or range, objects bounded by a
-- generic). Positional and others aggregates follow the target.
library ieee; use ieee.std_logic_1164.all;
entity sink is
  port (o : out bit_vector; q : out bit_vector(4 downto 1); l : out std_logic_vector; c : in bit);
end;
architecture a of sink is
begin
  o <= (1 to 2 => '1', 3 to 4 => '0');
  q <= (1 to 2 => '1', 3 to 4 => '0');
  l <= (1 to 2 => '1', 3 to 4 => '0') when c = '1' else (1 => '1', 2 to 4 => '0');
end;
library ieee; use ieee.std_logic_1164.all;
entity tb is
  generic (n : natural := 4);
end;
architecture a of tb is
  subtype b4 is bit_vector(4 downto 1);
  type rec is record f : bit_vector; end record;
  type arr is array (natural range <>) of bit_vector;
  signal sd, sa_d, sc, sp, sl, sf, po, pq : b4;
  signal sa : bit_vector(1 to 4);
  signal pl : std_logic_vector(4 downto 1);
  signal sg : bit_vector(n downto 1);
  signal c : bit := '1';
  procedure v_named(variable s : out bit_vector) is begin s := (1 to 2 => '1', 3 to 4 => '0'); end;
  procedure v_down(variable s : out bit_vector) is begin s := (4 downto 3 => '1', 2 downto 1 => '0'); end;
  procedure v_single(variable s : out bit_vector) is begin s := (1 => '1', 2 => '0', 3 => '0', 4 => '1'); end;
  procedure v_pos(variable s : out bit_vector) is begin s := ('1', '1', '0', '0'); end;
  procedure v_cons(variable s : out b4) is begin s := (1 to 2 => '1', 3 to 4 => '0'); end;
  procedure v_others(variable s : out b4) is begin s := (1 => '1', others => '0'); end;
  procedure v_slice(variable s : out bit_vector) is begin s(s'range) := (1 to 2 => '1', 3 to 4 => '0'); end;
  procedure v_qual(variable s : out bit_vector) is begin s := bit_vector'(1 to 2 => '1', 3 to 4 => '0'); end;
  procedure v_inout(variable s : inout bit_vector) is begin s := ((1 to 2 => '1', 3 to 4 => '0')); end;
  procedure v_locals(variable s : out bit_vector) is
    variable t : bit_vector(s'range);
    variable u : s'subtype;
  begin
    t := (1 to 2 => '1', 3 to 4 => '0');
    u := (1 to 2 => '1', 3 to 4 => '0');
    report "v_locals " & to_string(t) & " " & to_string(u);
    s := t;
  end;
  procedure v_span(variable s : out bit_vector) is begin s := (s'high downto s'low => '1'); end;
  procedure v_cond(variable s : out bit_vector; k : boolean) is
  begin
    s := (1 to 2 => '1', 3 to 4 => '0') when k else (1 => '1', 2 to 4 => '0');
  end;
  procedure v_sel(variable s : out bit_vector; k : integer) is
  begin
    with k select s := (1 to 2 => '1', 3 to 4 => '0') when 0, (1 => '1', 2 to 4 => '0') when others;
  end;
  procedure s_named(signal s : out bit_vector) is begin s <= (1 to 2 => '1', 3 to 4 => '0'); end;
  procedure s_cons(signal s : out b4) is begin s <= (1 to 2 => '1', 3 to 4 => '0'); end;
  procedure s_pos(signal s : out bit_vector) is begin s <= ('1', '1', '0', '0'); end;
  procedure s_slice(signal s : out bit_vector) is begin s(s'range) <= (1 to 2 => '1', 3 to 4 => '0'); end;
  function r_named return bit_vector is begin return (1 to 2 => '1', 3 to 4 => '0'); end;
  function r_cons return b4 is begin return (1 to 2 => '1', 3 to 4 => '0'); end;
  function show(x : bit_vector) return string is
  begin
    return to_string(x) & "/" & integer'image(x'left) & "," & boolean'image(x'ascending);
  end;
begin
  u : entity work.sink port map (o => po, q => pq, l => pl, c => c);
  s_slice(sl);
  process begin sf <= force (1 to 2 => '1', 3 to 4 => '0'); wait; end process;
  process
    variable d : b4;
    variable up : bit_vector(1 to 4);
    alias al : bit_vector is d;
    alias ac : bit_vector(1 to 4) is d;
    variable g : bit_vector(n downto 1);
    variable r : rec(f(4 downto 1));
    variable m : arr(0 to 1)(4 downto 1);
  begin
    v_named(d); v_named(up); report "v_named " & to_string(d) & " " & to_string(up);
    v_down(d); v_down(up); report "v_down " & to_string(d) & " " & to_string(up);
    v_single(d); report "v_single " & to_string(d);
    v_pos(d); report "v_pos " & to_string(d);
    v_cons(d); report "v_cons " & to_string(d);
    v_others(d); report "v_others " & to_string(d);
    v_slice(d); report "v_slice " & to_string(d);
    v_qual(d); report "v_qual " & to_string(d);
    d := "0000"; v_inout(d); report "v_inout " & to_string(d);
    v_span(d); report "v_span " & to_string(d);
    v_cond(d, true); report "v_cond " & to_string(d);
    v_cond(d, false); report "v_cond else " & to_string(d);
    v_sel(d, 0); report "v_sel " & to_string(d);
    d := (1 to 2 => '1', 3 to 4 => '0'); report "local " & to_string(d);
    up := (4 downto 3 => '1', 2 downto 1 => '0'); report "local up " & to_string(up);
    al := (1 to 2 => '1', 3 to 4 => '0'); report "alias " & to_string(d);
    ac := (1 to 2 => '1', 3 to 4 => '0'); report "alias constrained " & to_string(d);
    v_locals(d);
    g := (1 to 2 => '1', 3 to 4 => '0'); report "generic bound " & to_string(g);
    r.f := (1 to 2 => '1', 3 to 4 => '0'); report "record element " & to_string(r.f);
    m(1) := (1 to 2 => '1', 3 to 4 => '0'); report "array element " & to_string(m(1));
    d := r_named; report "r_named " & to_string(d);
    d := r_cons; report "r_cons " & to_string(d);
    report "show " & show((1 to 2 => '1', 3 to 4 => '0')) & " " & show((4 downto 3 => '1', 2 downto 1 => '0'));
    s_named(sd); s_named(sa); s_cons(sc); s_pos(sp);
    sg <= (1 to 2 => '1', 3 to 4 => '0');
    wait for 1 ns;
    report "signals " & to_string(sd) & " " & to_string(sa) & " " & to_string(sc) & " " & to_string(sp)
      & " slice " & to_string(sl) & " force " & to_string(sf) & " generic bound " & to_string(sg);
    report "ports " & to_string(po) & " " & to_string(pq) & " " & to_string(pl);
    c <= '0';
    wait for 1 ns;
    report "port else " & to_string(pl);
    wait;
  end process;
end;
