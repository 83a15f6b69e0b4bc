library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  type sul_tab is array (std_ulogic) of integer;
  type ch_tab is array (character range 'a' to 'f') of std_ulogic;
  type bit_tab is array (bit) of character;
  constant t1 : sul_tab := ('0' => 0, '1' => 1, 'Z' => 9, others => -1);
  constant t2 : ch_tab := ('a' => '1', 'c' => 'Z', others => '0');
  constant t3 : bit_tab := ('0' => 'o', '1' => 'i');
  type rec is record n : integer; end record;
  type recs is array (natural range <>) of rec;
  function "&"(l, r : rec) return recs is begin return (0 => (n => l.n * 10), 1 => (n => r.n * 10)); end;
  function "-"(x : rec) return rec is begin return (n => -x.n); end;
  function "abs"(x : rec) return rec is begin return (n => abs x.n); end;
  function "**"(l : rec; r : natural) return rec is begin return (n => l.n ** r); end;
  function "mod"(l : rec; r : integer) return rec is begin return (n => l.n mod r); end;
  signal sv : std_logic_vector(1 downto 0) := "10";
  signal o : character;
begin
  with sv select o <= 'a' when "00", 'b' when "01", 'c' when "10", '?' when others;
  process
    variable c : character;
    variable n : integer := 0;
    variable rs : recs(0 to 1);
    variable r : rec := (n => -3);
  begin
    report integer'image(t1('1')) & " " & integer'image(t1('Z')) & " " & integer'image(t1('X'));
    report std_ulogic'image(t2('c')) & " " & std_ulogic'image(t2('b')) & " " & character'image(t3('1'));
    for ch in '0' to '9' loop n := n + 1; end loop;
    report integer'image(n);
    for ch in character'('a') to 'e' loop c := ch; end loop;
    report character'image(c);
    for b in bit'('0') to '1' loop report bit'image(b); end loop;
    report boolean'image('a' < c) & " " & boolean'image(c = 'e');
    case c is when 'a' to 'd' => report "low"; when 'e' | 'f' => report "ef"; when others => report "other"; end case;
    case sv is when "00" => report "00"; when "10" => report "10"; when others => report "x"; end case;
    rs := r & rec'(n => 4);
    report integer'image(rs(0).n) & " " & integer'image(rs(1).n);
    rs(0) := -r; rs(1) := abs r; report integer'image(rs(0).n) & " " & integer'image(rs(1).n);
    rs(0) := r ** 2; rs(1) := r mod 5; report integer'image(rs(0).n) & " " & integer'image(rs(1).n);
    report integer'image("-"(r).n) & " " & integer'image("**"(r, 3).n);
    wait for 1 ns;
    report character'image(o);
    wait;
  end process;
end;
