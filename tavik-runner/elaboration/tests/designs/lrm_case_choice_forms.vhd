library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  type weekday is (mon, tue, wed, thu, fri, sat, sun);
  subtype weekend is weekday range sat to sun;
  subtype small is integer range 0 to 9;

  function kind(d : weekday) return string is
  begin
    case d is
      when weekend => return "rest";
      when mon | fri => return "edge";
      when tue to thu => return "mid";
    end case;
  end function;

  function bucket(n : integer) return natural is
  begin
    case n is
      when small => return 1;
      when 10 to 99 | 1000 => return 2;
      when integer'low to -1 => return 0;
      when others => return 3;
    end case;
  end function;

  function classify(c : character) return string is
  begin
    case c is
      when 'a' to 'z' => return "lower";
      when 'A' to 'Z' => return "upper";
      when '0' to '9' => return "digit";
      when nul | lf | cr => return "control";
      when others => return "other";
    end case;
  end function;

  function combine(a, b : bit) return natural is
  begin
    case bit_vector'(a & b) is
      when "00" => return 0;
      when "01" => return 1;
      when "10" => return 2;
      when "11" => return 3;
    end case;
  end function;

  function opcode(v : std_ulogic_vector(2 downto 0)) return string is
  begin
    case v is
      when "000" => return "nop";
      when "001" | "010" => return "alu";
      when others => return "unknown";
    end case;
  end function;
begin
  process
    variable s : string(1 to 3);
  begin
    assert kind(sat) = "rest" and kind(sun) = "rest" and kind(mon) = "edge" and kind(wed) = "mid";
    assert bucket(5) = 1 and bucket(42) = 2 and bucket(1000) = 2 and bucket(-3) = 0 and bucket(100) = 3;
    assert classify('q') = "lower" and classify('Q') = "upper" and classify('7') = "digit" and classify(lf) = "control" and classify('#') = "other";
    assert combine('1', '0') = 2 and combine('1', '1') = 3 and combine('0', '1') = 1;
    assert opcode("000") = "nop" and opcode("010") = "alu" and opcode("0X0") = "unknown" and opcode("111") = "unknown";
    for d in weekday loop
      s := kind(d)(1 to 3);
      report weekday'image(d) & " " & s;
    end loop;
    report "done";
    wait;
  end process;
end architecture sim;
