-- A small ALU and priority encoder written with `process (all)`, conditional and selected signal and
-- variable assignments inside processes, and `case?` with don't-care choices; a clocked checker compares
-- them with a reference model over every input.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal op : std_logic_vector(1 downto 0) := "00";
  signal a, b : unsigned(3 downto 0) := (others => '0');
  signal y : unsigned(3 downto 0);
  signal req : std_logic_vector(3 downto 0) := "0000";
  signal grant : std_logic_vector(1 downto 0);
  signal valid : std_logic;
  signal zero : boolean;
  signal errors : natural := 0;
begin
  alu : process (all)
    variable r : unsigned(3 downto 0);
  begin
    with op select r :=
      a + b when "00",
      a - b when "01",
      a and b when "10",
      a xor b when others;
    y <= r;
    zero <= true when r = 0 else false;
  end process;

  encoder : process (all)
  begin
    case? req is
      when "1---" => grant <= "11"; valid <= '1';
      when "01--" => grant <= "10"; valid <= '1';
      when "001-" => grant <= "01"; valid <= '1';
      when "0001" => grant <= "00"; valid <= '1';
      when others => grant <= "00"; valid <= '0';
    end case?;
  end process;

  stimulus : process
    variable expect : unsigned(3 downto 0);
    variable g : natural;
    variable bad : natural := 0;
  begin
    for o in 0 to 3 loop
      for i in 0 to 15 loop
        op <= std_logic_vector(to_unsigned(o, 2));
        a <= to_unsigned(i, 4);
        b <= to_unsigned((i * 7 + 3) mod 16, 4);
        wait for 1 ns;
        expect := a + b when o = 0 else a - b when o = 1 else a and b when o = 2 else a xor b;
        if y /= expect or zero /= (expect = 0) then
          bad := bad + 1;
          report "alu op " & integer'image(o) & " a=" & to_hstring(a) & " b=" & to_hstring(b) & " y=" &
            to_hstring(y) severity error;
        end if;
      end loop;
    end loop;
    for i in 0 to 15 loop
      req <= std_logic_vector(to_unsigned(i, 4));
      wait for 1 ns;
      g := 0;
      for k in 3 downto 0 loop
        if req(k) = '1' then
          g := k;
          exit;
        end if;
      end loop;
      if (i /= 0 and valid /= '1') or (i = 0 and valid /= '0') then
        bad := bad + 1;
      elsif i /= 0 and to_integer(unsigned(grant)) /= g then
        bad := bad + 1;
        report "grant " & to_string(grant) & " for " & to_string(req) severity error;
      end if;
    end loop;
    req <= "01X0";
    wait for 1 ns;
    report "req with X: grant " & to_string(grant) & " valid " & std_logic'image(valid);
    errors <= bad;
    wait for 1 ns;
    report "checks done, errors=" & integer'image(errors);
    std.env.finish(0);
  end process;
end architecture;
