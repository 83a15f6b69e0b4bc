library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  signal c : std_logic;
  signal s : std_logic_vector(3 downto 0);
  signal hi, lo : std_logic_vector(1 downto 0);
  signal x, y : integer;
begin
  (hi, lo) <= s;
  process
    variable vc : std_logic;
    variable vs : std_logic_vector(3 downto 0);
    variable p, q : integer;
    variable op : std_logic_vector(1 downto 0);
  begin
    for i in 0 to 5 loop
      (vc, vs) := std_logic_vector(resize(unsigned'("1101"), 5) + to_unsigned(i * 3, 5));
      (c, s) <= std_logic_vector'(vc & vs);
      op := std_logic_vector(to_unsigned(i mod 4, 2));
      with op select?
        (p, q) := integer_vector'(1, 2) when "0-",
                  integer_vector'(10, 20) when "10",
                  integer_vector'(-1, -2) when others;
      (x, y) <= integer_vector'(q, p) when i mod 2 = 0 else integer_vector'(p + q, 0);
      wait for 1 ns;
      report integer'image(i) & ": c=" & std_logic'image(c) & " s=" & to_string(s) & " hi=" & to_string(hi) &
             " lo=" & to_string(lo) & " p,q=" & integer'image(p) & "," & integer'image(q) &
             " x,y=" & integer'image(x) & "," & integer'image(y);
    end loop;
    wait;
  end process;
end;
