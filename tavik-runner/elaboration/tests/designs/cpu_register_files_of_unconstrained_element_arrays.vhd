library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package types is
  type word_array is array (natural range <>) of std_logic_vector;
  type sword_array is array (natural range <>) of signed;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types.all;
entity regfile is
  generic (N : positive; W : positive);
  port (clk : in std_logic; we : in std_logic; waddr : in natural range 0 to N - 1; wdata : in std_logic_vector(W - 1 downto 0);
        dump : out word_array(0 to N - 1)(W - 1 downto 0));
end;
architecture rtl of regfile is
  signal regs : word_array(0 to N - 1)(W - 1 downto 0) := (others => (others => '0'));
begin
  process (clk) begin
    if rising_edge(clk) and we = '1' and waddr /= 0 then
      regs(waddr) <= wdata;
    end if;
  end process;
  dump <= regs;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.types.all;
entity tb is end;
architecture sim of tb is
  constant N : positive := 8;
  signal clk, we : std_logic := '0';
  signal waddr : natural range 0 to N - 1 := 0;
  signal wdata : std_logic_vector(15 downto 0);
  signal dump16 : word_array(0 to N - 1)(15 downto 0);
  signal dump4 : word_array(0 to 3)(3 downto 0);
  signal wdata4 : std_logic_vector(3 downto 0);
  procedure print_regs(name : string; regs : word_array) is
    variable l : line;
  begin
    write(l, name & "[" & integer'image(regs'length) & "x" & integer'image(regs'element'length) & "]:");
    for i in regs'range loop
      write(l, ' ');
      hwrite(l, regs(i));
    end loop;
    writeline(output, l);
  end procedure;
  function sum(regs : word_array) return integer is
    variable s : integer := 0;
  begin
    for i in regs'range loop
      s := s + to_integer(signed(regs(i)));
    end loop;
    return s;
  end function;
begin
  clk <= not clk after 5 ns;
  r16 : entity work.regfile generic map (N => N, W => 16) port map (clk, we, waddr, wdata, dump16);
  r4 : entity work.regfile generic map (N => 4, W => 4) port map (clk => clk, we => we, waddr => waddr mod 4, wdata => wdata4, dump => dump4);
  process
    variable s : sword_array(0 to 1)(7 downto 0);
  begin
    for i in 0 to N - 1 loop
      wait until falling_edge(clk);
      we <= '1'; waddr <= i; wdata <= std_logic_vector(to_signed(i * 1111 - 3000, 16));
      wdata4 <= std_logic_vector(to_unsigned(i + 9, 4));
    end loop;
    wait until falling_edge(clk);
    we <= '0';
    wait until falling_edge(clk);
    print_regs("r16", dump16);
    print_regs("r4", dump4);
    print_regs("r16 slice", dump16(2 to 4));
    report "sum16 " & integer'image(sum(dump16)) & " sum4 " & integer'image(sum(dump4));
    s := (to_signed(-1, 8), x"7F");
    report "s " & to_hstring(s(0)) & " " & to_hstring(s(1)) & " " & integer'image(s'element'length);
    assert dump16(0) = x"0000" report "x0 written" severity failure;
    std.env.finish;
  end process;
end;
