library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  type op is (add, sub, mul, nop, halt);

  function classify(x : integer) return string is
  begin
    case x is
      when integer'low to -1 => return "neg";
      when 0 => return "zero";
      when 1 | 2 | 3 => return "small";
      when others =>
        if x mod 2 = 0 then
          return "even";
        elsif x > 100 then
          return "big";
        else
          return "odd";
        end if;
    end case;
  end function;

  function decode(v : std_ulogic_vector(3 downto 0)) return natural is
  begin
    case? v is
      when "1---" => return 3;
      when "01--" => return 2;
      when "001-" => return 1;
      when others => return 0;
    end case?;
  end function;

  procedure find_first(v : bit_vector; pos : out integer) is
  begin
    pos := -1;
    for i in v'range loop
      if v(i) = '1' then
        pos := i;
        return;
      end if;
    end loop;
  end procedure;
begin
  process
    variable sum, n : integer := 0;
    variable p : integer;
    variable k : op;
    variable word : string(1 to 3) := "abc";
  begin
    assert classify(-5) = "neg" and classify(0) = "zero" and classify(2) = "small";
    assert classify(8) = "even" and classify(101) = "big" and classify(7) = "odd";
    assert decode("1010") = 3 and decode("0110") = 2 and decode("0011") = 1 and decode("0001") = 0;
    assert decode("0HLX") = 2 report "H matches 1 in case?";
    find_first("00100", p);
    assert p = 2;
    find_first(bit_vector'("000"), p);
    assert p = -1;
    -- nested loops with labels, next and exit naming the outer loop
    outer : for i in 1 to 5 loop
      inner : for j in 1 to 5 loop
        next outer when j > i;
        exit outer when i = 4;
        next when j = 2;
        sum := sum + 10 * i + j;
      end loop inner;
    end loop outer;
    assert sum = 11 + 21 + 31 + 33 report "sum = " & integer'image(sum);
    -- while loop and a bare loop with exit
    n := 0;
    while n < 10 loop
      n := n + 3;
    end loop;
    assert n = 12;
    n := 0;
    counting : loop
      n := n + 1;
      exit counting when n = 7;
      null;
    end loop counting;
    assert n = 7;
    -- a for loop over an enumeration, a descending range and a null range
    n := 0;
    for o in op loop
      case o is
        when add | sub => n := n + 1;
        when mul => n := n + 10;
        when nop => null;
        when halt => exit;
      end case;
    end loop;
    assert n = 12;
    for i in 3 downto 1 loop
      n := n * 10 + i;
    end loop;
    assert n = 12321;
    for i in 1 to 0 loop
      n := 0;
    end loop;
    assert n = 12321;
    -- case on a string
    case word is
      when "abc" => n := 1;
      when "xyz" => n := 2;
      when others => n := 3;
    end case;
    assert n = 1;
    k := op'val(2);
    if k = add then
      n := 0;
    elsif k = mul then
      n := 5;
    end if;
    assert n = 5;
    report "control " & integer'image(sum) & " " & classify(42) & " " & integer'image(decode("01X0"));
    report "done";
    wait;
  end process;
end architecture sim;
