library ieee;use ieee.std_logic_1164.all;

PACKAGE Types IS
  TYPE State_T IS (Idle, Run, \Done\, 'x');
  ALIAS St IS State_T;
  ALIAS Go IS Run [RETURN State_T];
  type ch_arr is array (positive range <>) of character;
END PACKAGE;
use work.types.all;
library ieee; use ieee.std_logic_1164.all;
Entity TB Is
  Generic (G : Integer := 16#1_0#);
  Begin
    assert g > 0 report "g" severity failure;
End Entity;
Architecture RTL Of TB Is
  signal \ABC\ : integer := 1;
  signal \abc\ : integer := 2;
  signal abc : integer := 3;
  signal st_s : St := Go;
  constant s1 : string := "a""b";
  constant s2 : string := "%" & ''' & "'" & character'(''') & character'(')');
  constant ca : ch_arr := ch_arr'('(', ')', ''', ' ');
  constant v : std_logic_vector(1 downto 0) := std_logic_vector'('1', '0');
  constant n : integer := v'length+v'high;
  type pair is record l, r : character; end record;
  constant pp : pair := (l=>''', r=>'''); constant pq : pair := (''',''');
Begin
  Process Is
  Begin
    Report "abc=" & Integer'Image(\ABC\) & Integer'Image(\abc\) & Integer'Image(ABC) & Integer'Image(aBc);
    Report s1 & s2 & string(ca) & integer'image(n) & pp.l & pq.r & State_T'Image(st_s) & state_t'image(\Done\) & state_t'image('x');
    Report integer'image(G) & real'image(1.0E-3) & real'image(1_0.5e+1) & integer'image(16#f#E1) & integer'image(2#1#e8);
    Report time'image(10 NS) & time'image(1.5 us) & TIME'IMAGE(3 fs);
    Wait;
  End Process;
End Architecture RTL;
