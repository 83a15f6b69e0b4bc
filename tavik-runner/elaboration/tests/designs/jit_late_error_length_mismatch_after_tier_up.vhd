library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;
entity tb is
  generic (SEL : natural := 0; AT_CYCLE : natural := 3000);
end;
architecture sim of tb is
  type mem_t is array (0 to 39) of unsigned(7 downto 0);
  signal mem : mem_t := (others => x"00");
  signal clk : std_logic := '0';
  signal cyc : natural := 0;
  signal addr : unsigned(5 downto 0) := (others => '0');
  signal wr : std_logic_vector(7 downto 0);
  type node;
  type node_ptr is access node;
  type node is record v : integer; nxt : node_ptr; end record;
  function pick(v : std_logic_vector; lo : integer) return std_logic_vector is
  begin
    return v(lo + 3 downto lo);
  end function;
  procedure finish_it(code : integer) is
  begin
    report "finishing with " & integer'image(code);
    finish(code);
  end procedure;
begin
  clk <= not clk after 5 ns;
  process (clk)
    variable acc : integer := 0;
    variable p : node_ptr;
    variable sv : std_logic_vector(15 downto 0) := x"1234";
    variable small : integer range 0 to 1000 := 0;
    variable q : std_logic_vector(3 downto 0);
    variable d : integer;
    variable wide : std_logic_vector(8 downto 0);
  begin
    if rising_edge(clk) then
      cyc <= cyc + 1;
      acc := acc + cyc mod 7;
      if SEL = 1 and cyc < AT_CYCLE then
        addr <= addr + 1;
        if addr = 39 then addr <= (others => '0'); end if;
      elsif SEL = 1 then
        addr <= to_unsigned(40 + cyc - AT_CYCLE, 6);
      end if;
      mem(to_integer(addr)) <= to_unsigned(acc mod 256, 8);
      if cyc = AT_CYCLE then
        case SEL is
          when 2 => q := pick(sv, 13);
          when 3 => acc := integer'high - 3; acc := acc + cyc;
          when 4 => p := null; acc := p.v;
          when 5 => d := cyc - AT_CYCLE; acc := acc / d;
          when 6 => small := acc;
          when 7 => wide := '0' & sv(7 downto 0); wr <= wide;
          when 8 => assert acc < 0 report "acc is " & integer'image(acc) severity failure;
          when 9 => finish_it(3);
          when 10 => report "stopping" severity note; stop(0);
          when 11 => assert false report "an error but go on" severity error;
          when others => null;
        end case;
      end if;
      if cyc = AT_CYCLE + 5 then
        report "cycle " & integer'image(cyc) & " acc=" & integer'image(acc) & " q=" & to_string(q);
        finish;
      end if;
    end if;
  end process;
end;
