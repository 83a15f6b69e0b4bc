-- A combinational instruction decoder written with process (all), case? on std_ulogic_vector choices
-- with '-' and a conditional signal assignment on ?= conditions, checked exhaustively against a
-- reference function that decodes by integer ranges; metavalue inputs take the others branch.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity decoder is
  port (op : in std_ulogic_vector(5 downto 0); kind : out natural; imm : out std_ulogic; unit : out string(1 to 3));
end entity;

architecture rtl of decoder is
begin
  process (all)
  begin
    imm <= '0';
    case? op is
      when "00----" => kind <= 1;
      when "010---" => kind <= 2;
      when "0110--" => kind <= 3; imm <= '1';
      when "01110-" => kind <= 4; imm <= op(0);
      when "011110" | "011111" => kind <= 5;
      when "1-----" => kind <= 6; imm <= op(4) xor op(3);
      when others => kind <= 0;
    end case?;
  end process;

  unit <= "fpu" when op(5) ?= '1' else
          "alu" when op(5 downto 4) ?= "00" else
          "mem" when op(5 downto 3) ?= "010" else
          "br " when op(5 downto 3) ?= "011" else
          "???";
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal op : std_ulogic_vector(5 downto 0) := (others => '0');
  signal kind : natural;
  signal imm : std_ulogic;
  signal unit : string(1 to 3);

  function ref_kind(n : natural) return natural is
  begin
    if n < 16 then
      return 1;
    elsif n < 24 then
      return 2;
    elsif n < 28 then
      return 3;
    elsif n < 30 then
      return 4;
    elsif n < 32 then
      return 5;
    else
      return 6;
    end if;
  end function;
begin
  dut : entity work.decoder port map (op, kind, imm, unit);

  main : process
    variable errors : natural := 0;
    type tally_t is array (0 to 6) of natural;
    variable tally : tally_t := (others => 0);
    variable letters : string(1 to 16);
  begin
    for n in 0 to 63 loop
      op <= std_ulogic_vector(to_unsigned(n, 6));
      wait for 1 ns;
      tally(kind) := tally(kind) + 1;
      if kind /= ref_kind(n) then
        errors := errors + 1;
        report "op " & to_string(op) & " kind " & integer'image(kind) severity error;
      end if;
      if n mod 4 = 0 then
        letters(n / 4 + 1) := unit(1);
      end if;
    end loop;
    for k in tally'range loop
      report "kind " & integer'image(k) & ": " & integer'image(tally(k));
    end loop;
    report "letters by quarter " & letters & ", errors " & integer'image(errors);
    for i in 0 to 3 loop
      case i is
        when 0 => op <= "0111X1";
        when 1 => op <= "01L000";
        when 2 => op <= "1UUUUU";
        when others => op <= "ZZZZZZ";
      end case;
      wait for 1 ns;
      report "op " & to_string(op) & ": kind " & integer'image(kind) & " imm " & std_ulogic'image(imm) &
        " unit " & unit;
    end loop;
    wait;
  end process;
end architecture;
