library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package mat_pkg is
  type mat is array (natural range <>, natural range <>) of integer;
  type word_arr is array (natural range <>) of std_logic_vector;
  function mul(a, b : mat) return mat;
  function transpose(a : mat) return mat;
  function to_str(m : mat) return string;
  function sorted(v : integer_vector) return integer_vector;
  function pack(w : word_arr) return std_logic_vector;
end;
package body mat_pkg is
  function mul(a, b : mat) return mat is
    variable r : mat(a'range(1), b'range(2)) := (others => (others => 0));
  begin
    assert a'length(2) = b'length(1) report "shape mismatch" severity failure;
    for i in a'range(1) loop
      for j in b'range(2) loop
        for k in 0 to a'length(2) - 1 loop
          r(i, j) := r(i, j) + a(i, a'low(2) + k) * b(b'low(1) + k, j);
        end loop;
      end loop;
    end loop;
    return r;
  end;
  function transpose(a : mat) return mat is
    variable r : mat(a'range(2), a'range(1));
  begin
    for i in a'range(1) loop for j in a'range(2) loop r(j, i) := a(i, j); end loop; end loop;
    return r;
  end;
  function to_str(m : mat) return string is
    variable l : integer := 0;
  begin
    if m'length(1) = 0 then return "[]"; end if;
    return "[" & integer'image(m(m'left(1), m'left(2))) & ".." & integer'image(m(m'right(1), m'right(2))) & "]";
  end;
  function sorted(v : integer_vector) return integer_vector is
    variable r : integer_vector(1 to v'length) := v;
    variable key, j : integer;
  begin
    for i in 2 to r'right loop
      key := r(i); j := i - 1;
      while j >= 1 and r(j) > key loop
        r(j + 1) := r(j); j := j - 1;
      end loop;
      r(j + 1) := key;
    end loop;
    return r;
  end;
  function pack(w : word_arr) return std_logic_vector is
    variable r : std_logic_vector(w'length * w(w'left)'length - 1 downto 0);
    variable p : natural := 0;
  begin
    for i in w'reverse_range loop
      r(p + w(w'left)'length - 1 downto p) := w(i);
      p := p + w(w'left)'length;
    end loop;
    return r;
  end;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.mat_pkg.all;
entity lane_sum is
  port (clk : in std_logic; lanes : in word_arr; total : out unsigned);
end;
architecture rtl of lane_sum is
begin
  process (clk)
    variable acc : unsigned(total'range);
  begin
    if rising_edge(clk) then
      acc := (others => '0');
      for i in lanes'range loop
        acc := acc + resize(unsigned(lanes(i)), acc'length);
      end loop;
      total <= acc;
    end if;
  end process;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.mat_pkg.all;
entity tb is end;
architecture a of tb is
  signal clk : std_logic := '0';
  signal lanes : word_arr(0 to 3)(7 downto 0) := (others => (others => '0'));
  signal total : unsigned(9 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.lane_sum port map (clk, lanes, total);
  stim : process
    constant a : mat(1 to 2, 0 to 2) := ((1, 2, 3), (4, 5, 6));
    constant id : mat(0 to 2, 0 to 2) := ((1, 0, 0), (0, 1, 0), (0, 0, 1));
    variable p : mat(1 to 2, 1 to 2);
    variable t : mat(0 to 2, 1 to 2);
    variable s : integer_vector(0 to 6);
    variable e : mat(0 to -1, 0 to 3);
  begin
    p := mul(a, transpose(a));
    report "p " & integer'image(p(1, 1)) & " " & integer'image(p(1, 2)) & " " & integer'image(p(2, 1)) & " " & integer'image(p(2, 2));
    t := transpose(mul(a, id));
    report "t " & to_str(t) & " " & integer'image(t'left(1)) & " " & integer'image(t'right(2)) & " e " & to_str(e);
    s := sorted((9, -4, 7, 7, 0, 12, -4));
    for i in s'range loop report "s(" & integer'image(i) & ")=" & integer'image(s(i)); end loop;
    for k in 1 to 4 loop
      lanes <= (0 => std_logic_vector(to_unsigned(k * 10, 8)), 3 => x"ff", others => std_logic_vector(to_unsigned(k, 8)));
      wait until rising_edge(clk);
      wait until rising_edge(clk);
      report "k " & integer'image(k) & " total " & integer'image(to_integer(total)) & " pack " & to_hstring(pack(lanes));
    end loop;
    lanes(1 to 2) <= (x"01", x"02");
    wait until rising_edge(clk); wait until rising_edge(clk);
    report "final " & integer'image(to_integer(total)) & " " & to_hstring(pack(lanes(1 to 2)));
    assert pack(lanes)(15 downto 8) = x"02" report "bad pack" severity error;
    done <= true;
    wait;
  end process;
end;
