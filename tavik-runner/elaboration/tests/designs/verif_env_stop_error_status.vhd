library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- a BCD digit counter with a carry output; the bench counts its errors and stops with a status
entity bcd_digit is
  port (clk, en : in std_logic; q : out unsigned(3 downto 0); carry : out std_logic);
end entity;

architecture buggy of bcd_digit is
  signal r : unsigned(3 downto 0) := (others => '0');
begin
  q <= r;
  carry <= en when r = 9 else '0';
  process (clk)
  begin
    if rising_edge(clk) and en = '1' then
      if r = 9 then
        r <= (others => '0');
      elsif r = 6 then
        r <= r + 2;   -- the bug: skips 7
      else
        r <= r + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal en : std_logic := '0';
  signal q : unsigned(3 downto 0);
  signal carry : std_logic;
begin
  clk <= not clk after 5 ns;
  dut : entity work.bcd_digit port map (clk => clk, en => en, q => q, carry => carry);

  process
    variable expected : natural := 0;
    variable errors, carries : natural := 0;

    procedure expect(cond : boolean; msg : string) is
    begin
      if not cond then
        errors := errors + 1;
        report msg severity error;
      end if;
    end procedure;
  begin
    wait until falling_edge(clk);
    en <= '1';
    for i in 1 to 24 loop
      wait until falling_edge(clk);
      expected := (expected + 1) mod 10;
      if carry = '1' then
        carries := carries + 1;
      end if;
      expect(to_integer(q) = expected, "step " & integer'image(i) & ": q=" & integer'image(to_integer(q))
             & " expected " & integer'image(expected));
      expected := to_integer(q);
    end loop;
    en <= '0';
    wait until falling_edge(clk);
    expect(carry = '0', "carry without enable");
    report "errors " & integer'image(errors) & " carries " & integer'image(carries) & " at " & time'image(now);
    if errors > 0 then
      std.env.stop(1);
    end if;
    report "not reached";
    std.env.stop(0);
    wait;
  end process;
end architecture;
