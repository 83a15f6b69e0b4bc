library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity decoder is
  port (opcode : in std_logic_vector(7 downto 0); kind : out string(1 to 5); reg : out natural range 0 to 7);
end entity;

architecture rtl of decoder is
begin
  process (opcode)
  begin
    reg <= 0;
    case? opcode is
      when "00000000" => kind <= "nop  ";
      when "00----01" => kind <= "load "; reg <= to_integer(unsigned(opcode(4 downto 2)));
      when "00----10" => kind <= "store"; reg <= to_integer(unsigned(opcode(4 downto 2)));
      when "01------" => kind <= "alu  "; reg <= to_integer(unsigned(opcode(2 downto 0)));
      when "10-1----" | "1100----" => kind <= "jump ";
      when "111111--" => kind <= "sys  ";
      when others => kind <= "undef";
    end case?;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal opcode : std_logic_vector(7 downto 0) := (others => '0');
  signal kind : string(1 to 5);
  signal reg : natural range 0 to 7;
  type count_t is array (0 to 6) of natural;

  function class_of(k : string) return natural is
  begin
    if k = "nop  " then return 0;
    elsif k = "load " then return 1;
    elsif k = "store" then return 2;
    elsif k = "alu  " then return 3;
    elsif k = "jump " then return 4;
    elsif k = "sys  " then return 5;
    else return 6;
    end if;
  end function;
begin
  dut : entity work.decoder port map (opcode => opcode, kind => kind, reg => reg);

  process
    variable counts : count_t := (others => 0);
    variable c : natural;
  begin
    for i in 0 to 255 loop
      opcode <= std_logic_vector(to_unsigned(i, 8));
      wait for 1 ns;
      c := class_of(kind);
      counts(c) := counts(c) + 1;
      if i mod 37 = 0 or i = 255 then
        report to_hstring(opcode) & " " & kind & " r" & integer'image(reg);
      end if;
    end loop;
    report "nop=" & integer'image(counts(0)) & " load=" & integer'image(counts(1)) & " store=" & integer'image(counts(2))
      & " alu=" & integer'image(counts(3)) & " jump=" & integer'image(counts(4)) & " sys=" & integer'image(counts(5))
      & " undef=" & integer'image(counts(6));
    assert counts(0) + counts(1) + counts(2) + counts(3) + counts(4) + counts(5) + counts(6) = 256 severity failure;
    assert counts(3) = 64 report "alu count" severity error;
    opcode <= "0100X001";
    wait for 1 ns;
    report "with X: " & kind;
    wait;
  end process;
end architecture;
