-- Variable parameters on an early return: an unassigned scalar out parameter gives back its subtype's
-- leftmost value, inout ones keep what the procedure wrote before it returned; inout parameters
-- accumulate over calls, and a nested procedure writes its parent's inout parameters.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture t of tb is
  type rec is record a : integer; s : string(1 to 3); end record;
  procedure p_out(variable x : out integer; variable r : inout rec; variable v : inout std_logic_vector; early : boolean) is
  begin
    report "inside: v=" & to_string(v) & " r.s=" & r.s;
    v(v'low) := not v(v'low);
    r.s(2) := 'Q';
    if early then
      return;
    end if;
    x := 5;
    r.a := 9;
  end procedure;
  procedure acc(variable total : inout integer; k : integer) is
  begin
    total := total + k;
  end procedure;
  procedure twice(variable a : inout integer; variable b : inout integer) is
  begin
    a := a + 1;
    b := b * 10;
  end procedure;
  procedure nested(n : natural; variable log : inout string; variable pos : inout positive) is
    procedure emit(c : character) is
    begin
      log(pos) := c;
      pos := pos + 1;
    end procedure;
  begin
    for i in 1 to n loop
      if i = 4 then
        emit('!');
        return;
      end if;
      emit(character'val(character'pos('a') + i - 1));
    end loop;
    emit('.');
  end procedure;
begin
  process
    variable x : integer := 1;
    variable r : rec := (2, "abc");
    variable v : std_logic_vector(7 downto 4) := "0000";
    variable t : integer := 0;
    variable lg : string(1 to 12) := (others => '-');
    variable ps : positive := 1;
  begin
    p_out(x, r, v, true);
    report "early: x=" & integer'image(x) & " r.a=" & integer'image(r.a) & " r.s=" & r.s & " v=" & to_string(v);
    p_out(x, r, v, false);
    report "full: x=" & integer'image(x) & " r.a=" & integer'image(r.a) & " r.s=" & r.s & " v=" & to_string(v);
    for i in 1 to 10 loop
      acc(t, i);
    end loop;
    report "t=" & integer'image(t);
    twice(t, x);
    report "twice t=" & integer'image(t) & " x=" & integer'image(x);
    nested(2, lg, ps);
    nested(6, lg, ps);
    nested(0, lg, ps);
    report "log " & lg & " pos " & integer'image(ps);
    wait;
  end process;
end architecture;
