library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal s : std_logic := '0';
  signal n : integer := 0;
  signal t_count : natural := 0;
  signal p_count : natural := 0;
  function rev(v : std_logic_vector) return std_logic_vector is
    constant x : std_logic_vector(v'length - 1 downto 0) := v;
  begin
    if x'length <= 1 then return x; end if;
    return rev(x(x'length / 2 - 1 downto 0)) & rev(x(x'left downto x'length / 2));
  end function;
  function classify(word : string) return string is
  begin
    case word is
      when "add" | "sub" => return "arith";
      when "jmp" => return "branch";
      when others => return "other(" & word & ")";
    end case;
  end function;
begin
  s <= '1' after 10 ns, '1' after 20 ns, '0' after 30 ns;
  n <= 1 after 5 ns, 1 after 15 ns, 2 after 25 ns;
  process (s'transaction) begin t_count <= t_count + 1; end process;
  postponed process (n) begin p_count <= p_count + 1 after 1 ns; report "postponed sees n=" & integer'image(n); end process;
  process
    variable str : string(1 to 8) := (1 to 3 => 'a', 6 => 'z', others => '.');
    variable total : integer := 0;
  begin
    report "agg " & str & " rev " & to_string(rev("110100")) & " rev2 " & to_string(rev("10"));
    report classify("add") & " " & classify("jmp") & " " & classify("nop");
    outer : for i in 1 to 5 loop
      inner : for j in 1 to 5 loop
        next outer when j > i;
        exit outer when i * j > 12;
        total := total + i * j;
      end loop inner;
    end loop outer;
    report "nested total " & integer'image(total);
    report "tiny reals " & real'image(5.0e-324) & " " & real'image(2.2250738585072014e-308) & " " & real'image(1.0e-310) &
           " " & real'image(0.1 + 0.2) & " " & real'image(1.0e15) & " " & real'image(123456789012345678.0);
    report "time value " & time'image(time'value("1.5 ns")) & " " & time'image(time'value("250 PS")) & " " & time'image(time'value(" 3 min "));
    wait for 12 ns;
    report "quiet " & boolean'image(s'quiet(5 ns)) & " stable " & boolean'image(s'stable) & " last_active " & time'image(s'last_active);
    wait for 10 ns;
    report "after same-value txn: quiet " & boolean'image(s'quiet(1 ns)) & " stable " & boolean'image(s'stable(1 ns)) &
           " last_event " & time'image(s'last_event) & " last_active " & time'image(s'last_active);
    wait for 20 ns;
    report "transactions seen " & integer'image(t_count) & " postponed runs " & integer'image(p_count);
    wait on n for 5 ns;
    report "timeout at " & time'image(now);
    wait;
  end process;
end architecture;
