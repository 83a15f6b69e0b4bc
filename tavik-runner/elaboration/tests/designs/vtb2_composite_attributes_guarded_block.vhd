-- Signal attributes read on vectors, slices and records whose elements
-- change at different times, a user resolution function on a subtype
-- of std_logic with two drivers, implicit 'delayed signals in a wait
-- with a timeout, and a guarded block whose guard stays true between
-- clock edges (the classic level-sensitive pitfall), all self-checked.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  type rec_t is record
    a : std_logic;
    n : integer;
  end record;
  signal v : std_logic_vector(3 downto 0) := "0000";
  signal r : rec_t := ('0', 0);

  function wired_or(x : std_ulogic_vector) return std_ulogic is
  begin
    for i in x'range loop
      if x(i) = '1' then return '1'; end if;
    end loop;
    return '0';
  end function;
  subtype wor_logic is wired_or std_logic;
  signal w : wor_logic;
  signal clk, d, q, qn : std_logic := '0';
  signal q_changes : natural := 0;
begin
  v(0) <= '1' after 2 ns;
  v(3) <= '1' after 5 ns;
  r.n <= 4 after 3 ns;
  w <= '0', '1' after 4 ns, '0' after 6 ns;
  w <= '0';
  clk <= '1' after 10 ns, '0' after 15 ns, '1' after 20 ns;
  d <= '1' after 12 ns;

  b : block (clk'event and clk = '1')
  begin
    q <= guarded d;
    qn <= guarded not d;
  end block;

  q_changes <= q_changes + 1 when q'event;

  check : process
    variable failures : natural := 0;
    procedure expect(cond : boolean; what : string) is
    begin
      if not cond then
        failures := failures + 1;
        report "failed: " & what severity error;
      end if;
    end procedure;
  begin
    wait for 7 ns;
    report "v last_event " & time'image(v'last_event) & " last_value " & to_string(v'last_value);
    expect(v'last_event = 2 ns and v'last_value = "0001", "vector last_event/last_value");
    expect(v'stable(1 ns) and not v'stable(3 ns), "vector stable");
    expect(v(2 downto 0)'last_event = 5 ns and v(2 downto 1)'last_event = time'high, "slice last_event");
    expect(r'last_event = 4 ns and r.a'last_event = time'high and r'last_value.n = 0, "record attributes");
    expect(w = '0' and w'delayed(2 ns) = '1' and w'last_event = 1 ns, "wired-or with two drivers");
    wait on v'delayed(1 ns), r for 30 ns;
    expect(now = 37 ns, "timeout of wait on implicit signals");
    wait for 20 ns;
    report "q " & std_logic'image(q) & " qn " & std_logic'image(qn) & " last q change " & time'image(q'last_event) &
      " changes " & integer'image(q_changes);
    expect(q = '1' and qn = '0' and q'last_event = 45 ns and q_changes = 1, "guarded assignments follow d while the guard holds");
    report "attribute checks failed: " & integer'image(failures);
    wait;
  end process;
end architecture;
