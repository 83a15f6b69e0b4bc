entity tb is end;
architecture a of tb is
  type st is (idle, run, stop);
  subtype active is st range run to stop;
  constant k : integer := 2 ** 3;
  constant lim : integer := k * 2 - 1;
  type m2 is array (0 to 1, 0 to 4) of integer;
  subtype nib is bit_vector(3 downto 0);
  function f(i : integer) return string is
  begin
    case i is
      when 0 => return "zero";
      when 1 to 3 | k => return "small";
      when lim => return "lim";
      when integer'low to -1 => return "neg";
      when st'pos(stop) + 10 => return "twelve";
      when others => return "big";
    end case;
  end;
begin
  process
    variable s : st := stop;
    variable v : nib := "1010";
    variable c : character := 'q';
    variable n : integer;
  begin
    assert f(0) = "zero" and f(8) = "small" and f(15) = "lim" and f(-5) = "neg" and f(12) = "twelve" and f(99) = "big";
    case s is
      when active'low => assert false;
      when idle => assert false;
      when active'high => null;
    end case;
    case v is
      when "1010" | "0101" => null;
      when others => assert false;
    end case;
    case c is
      when 'a' to 'p' => assert false;
      when 'q' | 'r' => null;
      when others => assert false;
    end case;
    n := m2'length(1 + 1);
    assert n = 5;
    assert nib'length = 4 and nib'left = 3;
    report "PASSED";
    wait;
  end process;
end;
