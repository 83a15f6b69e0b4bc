library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity alu is
  generic (W : positive := 8);
  port (clk : in std_logic; op : in std_logic_vector(2 downto 0);
        a, b : in std_logic_vector(W-1 downto 0);
        y : out std_logic_vector(W-1 downto 0); zf, nf, cf : out std_logic);
end;
architecture rtl of alu is
begin
  process (clk)
    variable ua, ub : unsigned(W-1 downto 0);
    variable sum : unsigned(W downto 0);
    variable r : unsigned(W-1 downto 0);
  begin
    if rising_edge(clk) then
      ua := unsigned(a); ub := unsigned(b);
      cf <= '0';
      case op is
        when "000" => sum := resize(ua, W+1) + ub; r := sum(W-1 downto 0); cf <= sum(W);
        when "001" => sum := resize(ua, W+1) - ub; r := sum(W-1 downto 0); cf <= sum(W);
        when "010" => r := resize(ua * ub, W);
        when "011" => r := unsigned(std_logic_vector(shift_right(signed(a), to_integer(ub(2 downto 0)))));
        when "100" => r := rotate_left(ua, to_integer(ub(2 downto 0)));
        when "101" => r := ua xor ub;
        when "110" => if ub /= 0 then r := ua / ub; else r := (others => '1'); end if;
        when others => r := maximum(ua, ub);
      end case;
      y <= std_logic_vector(r);
      zf <= '1' when r = 0 else '0';
      nf <= r(W-1);
    end if;
  end process;
end;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  constant W : positive := 8;
  signal clk : std_logic := '0';
  signal op : std_logic_vector(2 downto 0) := "000";
  signal a, b, y : std_logic_vector(W-1 downto 0) := (others => '0');
  signal zf, nf, cf : std_logic;
  signal done : boolean := false;
  function model(o : natural; x, z : natural) return natural is
    variable t : integer;
    variable s : integer;
  begin
    case o is
      when 0 => return (x + z) mod 256;
      when 1 => return (x - z) mod 256;
      when 2 => return (x * z) mod 256;
      when 3 => if x >= 128 then s := x - 256; else s := x; end if;
                t := s / 2 ** (z mod 8);
                if s < 0 and (s mod 2 ** (z mod 8)) /= 0 then t := t - 1; end if;
                return t mod 256;
      when 4 => return ((x * 2 ** (z mod 8)) mod 256) + (x / 2 ** (8 - z mod 8));
      when 5 => return to_integer(to_unsigned(x, 8) xor to_unsigned(z, 8));
      when 6 => if z = 0 then return 255; else return x / z; end if;
      when others => if x > z then return x; else return z; end if;
    end case;
  end function;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.alu generic map (W => W) port map (clk, op, a, b, y, zf, nf, cf);
  process
    type pair is array (0 to 1) of natural;
    type pairs is array (natural range <>) of pair;
    constant vals : pairs := ((0, 0), (1, 1), (255, 1), (128, 3), (200, 7), (17, 0), (99, 13), (254, 255), (7, 9), (129, 2));
    variable errors, checks : natural := 0;
    variable expect : natural;
  begin
    for o in 0 to 7 loop
      for i in vals'range loop
        op <= std_logic_vector(to_unsigned(o, 3));
        a <= std_logic_vector(to_unsigned(vals(i)(0), W));
        b <= std_logic_vector(to_unsigned(vals(i)(1), W));
        wait until rising_edge(clk);
        wait for 1 ns;
        expect := model(o, vals(i)(0), vals(i)(1));
        checks := checks + 1;
        if to_integer(unsigned(y)) /= expect then
          errors := errors + 1;
          report "op " & to_string(op) & " a=" & to_hstring(a) & " b=" & to_hstring(b) & " y=" & to_hstring(y)
            & " expected " & integer'image(expect) severity error;
        end if;
        if o < 2 and i mod 3 = 0 then
          report "op " & integer'image(o) & " " & to_hstring(a) & "," & to_hstring(b) & " -> " & to_hstring(y)
            & " z" & std_logic'image(zf) & " n" & std_logic'image(nf) & " c" & std_logic'image(cf);
        end if;
      end loop;
    end loop;
    report "checks " & integer'image(checks) & " errors " & integer'image(errors);
    done <= true;
    wait;
  end process;
end;
