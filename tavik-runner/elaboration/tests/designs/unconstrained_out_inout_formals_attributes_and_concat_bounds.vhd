library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  procedure fill(v : out std_logic_vector; seed : natural) is
  begin
    report "fill len=" & integer'image(v'length) & " left=" & integer'image(v'left) & " right=" & integer'image(v'right) & " asc=" & boolean'image(v'ascending);
    for i in v'range loop
      if (i + seed) mod 3 = 0 then v(i) := '1'; else v(i) := '0'; end if;
    end loop;
  end;
  procedure rev(v : inout std_logic_vector) is
    variable t : std_logic_vector(v'range);
  begin
    for i in v'range loop t(i) := v(v'left + v'right - i); end loop;
    v := t;
  end;
  procedure cnt(v : in std_logic_vector; n : out natural) is
  begin
    n := 0;
    for i in v'reverse_range loop if v(i) = '1' then n := n + 1; end if; end loop;
  end;
  function ones(n : natural) return std_logic_vector is
    variable r : std_logic_vector(n-1 downto 0) := (others => '1');
  begin return r; end;
  function upto(n : natural) return std_logic_vector is
    variable r : std_logic_vector(1 to n) := (others => '0');
  begin r(1) := '1'; return r; end;
  function cat(a, b : std_logic_vector) return std_logic_vector is begin return a & b; end;
  procedure report_bounds(v : std_logic_vector) is
  begin report integer'image(v'left) & " " & integer'image(v'right) & " " & boolean'image(v'ascending); end;
begin
  process
    variable a : std_logic_vector(7 downto 0);
    variable b : std_logic_vector(0 to 4);
    variable c : std_logic_vector(12 downto 3);
    variable n : natural;
  begin
    fill(a, 0); fill(b, 1); fill(c, 2);
    report to_string(a) & " " & to_string(b) & " " & to_string(c);
    rev(a); rev(b); rev(c(7 downto 4));
    report to_string(a) & " " & to_string(b) & " " & to_string(c);
    cnt(a, n); report "n=" & integer'image(n);
    cnt(c(12 downto 8), n); report "n=" & integer'image(n);
    report to_string(ones(5)) & " " & to_string(upto(4));
    report to_string(cat(ones(2), upto(3)));
    report_bounds(ones(5)); report_bounds(upto(4)); report_bounds(cat(upto(3), ones(2))); report_bounds(cat(ones(3), upto(2)));
    fill(a(5 downto 2), 1);
    report to_string(a);
    wait;
  end process;
end;
