-- A named aggregate of two dimensions takes the directions of the index subtypes when it is assigned to an
-- unconstrained formal (variable or signal), and the target's otherwise (constrained formal, local).
-- Positional rows follow the target. Equal to GHDL.
entity tb is end;
architecture a of tb is
  type mat is array (natural range <>, natural range <>) of bit;
  subtype m24 is mat(2 downto 1, 4 downto 1);
  procedure pm(variable m : out mat) is begin m := (1 to 2 => (1 to 2 => '1', 3 to 4 => '0')); end;
  procedure pc(variable m : out m24) is begin m := (1 to 2 => (1 to 2 => '1', 3 to 4 => '0')); end;
  procedure pp(variable m : out mat) is begin m := ("1100", "1100"); end;
  procedure ps(signal m : out mat) is begin m <= (1 => (1 to 2 => '1', 3 to 4 => '0'), 2 => (1 to 2 => '0', 3 to 4 => '1')); end;
  signal sm : m24;
  function row(m : mat; i : integer) return string is
    variable s : string(1 to m'length(2));
    variable k : integer := 1;
  begin
    for j in m'range(2) loop if m(i, j) = '1' then s(k) := '1'; else s(k) := '0'; end if; k := k + 1; end loop;
    return s;
  end;
begin
  process
    variable m : m24;
    variable u : mat(1 to 2, 1 to 4);
  begin
    pm(m); report "pm " & row(m, 2) & " " & row(m, 1);
    pm(u); report "pm up " & row(u, 1) & " " & row(u, 2);
    pc(m); report "pc " & row(m, 2) & " " & row(m, 1);
    pp(m); report "pp " & row(m, 2) & " " & row(m, 1);
    m := (1 to 2 => (1 to 2 => '1', 3 to 4 => '0')); report "local " & row(m, 2) & " " & row(m, 1);
    ps(sm); wait for 1 ns; report "ps " & row(sm, 2) & " " & row(sm, 1);
    wait;
  end process;
end;
