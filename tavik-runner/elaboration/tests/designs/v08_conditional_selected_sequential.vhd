-- Conditional and selected variable and signal assignments inside processes, with matching selection.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  type state_t is (idle, load, run, done);
  signal s_cond : integer := 0;
  signal s_sel  : std_ulogic_vector(3 downto 0) := "0000";
  signal s_msel : character := ' ';
  signal s_vec  : bit_vector(7 downto 0);
  function to_code(k : natural) return std_ulogic_vector is
    variable r : std_ulogic_vector(2 downto 0);
  begin
    for b in 0 to 2 loop
      r(b) := '1' when (k / 2 ** b) mod 2 = 1 else '0';
    end loop;
    return r;
  end function;
begin
  process
    variable v : integer;
    variable st : state_t;
    variable code : std_ulogic_vector(2 downto 0);
    variable c : character;
    variable bv : bit_vector(7 downto 0);
  begin
    for i in -1 to 3 loop
      v := 10 when i < 0 else 20 when i = 0 else 30 when i = 1 else i * 100;
      report "cond var " & integer'image(i) & " -> " & integer'image(v);
    end loop;
    for s in state_t loop
      with s select v := 1 when idle, 2 when load | run, 9 when others;
      with s select st := load when idle, run when load, done when run, idle when done;
      report "sel var " & state_t'image(s) & " -> " & integer'image(v) & " next " & state_t'image(st);
    end loop;
    for k in 0 to 7 loop
      code := to_code(k);
      with code select? c := 'a' when "1--", 'b' when "01-", 'c' when "001", 'z' when others;
      report "select? " & to_string(code) & " -> " & c;
    end loop;
    -- a signal assigned conditionally with delays per branch
    s_cond <= 5 after 2 ns when v > 3 else 6 after 1 ns;
    with v select s_sel <= "1010" after 1 ns when 9, "0101" when others;
    code := "1X0";
    with code select? s_msel <= 'm' when "1-0", 'n' when others;
    bv := x"0F";
    s_vec <= bv sll 2 when bv(0) = '1' else bv srl 1;
    wait for 3 ns;
    report "s_cond=" & integer'image(s_cond) & " s_sel=" & to_string(s_sel) & " s_msel=" & s_msel &
           " s_vec=" & to_string(s_vec);
    -- unaffected leaves the driver alone
    s_cond <= unaffected when s_cond = 5 else 0;
    wait for 1 ns;
    report "after unaffected s_cond=" & integer'image(s_cond);
    wait;
  end process;
end architecture;
