library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Priority encoder: highest pending request wins, through case? with don't-care choices.
entity prio_enc8 is
  port (req : in std_logic_vector(7 downto 0); idx : out unsigned(2 downto 0); valid : out std_logic);
end entity;

architecture rtl of prio_enc8 is
begin
  process (req)
  begin
    valid <= '1';
    case? req is
      when "1-------" => idx <= "111";
      when "01------" => idx <= "110";
      when "001-----" => idx <= "101";
      when "0001----" => idx <= "100";
      when "00001---" => idx <= "011";
      when "000001--" => idx <= "010";
      when "0000001-" => idx <= "001";
      when "00000001" => idx <= "000";
      when others     => idx <= "000"; valid <= '0';
    end case?;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Interrupt controller: level requests, a mask register, in-service tracking, and a
-- command decoder that uses std_match on instruction patterns.
entity irq_ctrl is
  port (
    clk, rst : in  std_logic;
    irq      : in  std_logic_vector(7 downto 0);
    cmd      : in  std_logic_vector(7 downto 0);
    cmd_we   : in  std_logic;
    int_out  : out std_logic;
    vector   : out unsigned(2 downto 0);
    mask_out : out std_logic_vector(7 downto 0));
end entity;

architecture rtl of irq_ctrl is
  signal mask, in_service : std_logic_vector(7 downto 0) := (others => '0');
  signal pending : std_logic_vector(7 downto 0);
  signal idx : unsigned(2 downto 0);
  signal valid : std_logic;
begin
  pending <= irq and not mask and not in_service;
  enc : entity work.prio_enc8 port map (pending, idx, valid);
  int_out  <= valid;
  vector   <= idx;
  mask_out <= mask;

  process (clk)
    variable n : natural range 0 to 7;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        mask <= (others => '1');
        in_service <= (others => '0');
      elsif cmd_we = '1' then
        n := to_integer(unsigned(cmd(2 downto 0)));
        if std_match(cmd, "00000---") then      -- unmask n
          mask(n) <= '0';
        elsif std_match(cmd, "00001---") then   -- mask n
          mask(n) <= '1';
        elsif std_match(cmd, "0001----") then   -- acknowledge: enter service of the current winner
          if valid = '1' then
            in_service(to_integer(idx)) <= '1';
          end if;
        elsif std_match(cmd, "0010-111") then   -- end of interrupt n (n = 7 only)
          in_service(7) <= '0';
        elsif std_match(cmd, "0010----") then   -- end of interrupt n
          in_service(n) <= '0';
        elsif cmd = x"FF" then
          mask <= (others => '0');
        else
          report "unknown command " & to_hstring(cmd) severity warning;
        end if;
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
  signal req : std_logic_vector(7 downto 0) := (others => '0');
  signal idx : unsigned(2 downto 0);
  signal valid : std_logic;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal irq, cmd, mask : std_logic_vector(7 downto 0) := (others => '0');
  signal cmd_we, int_out : std_logic := '0';
  signal vector : unsigned(2 downto 0);
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  enc : entity work.prio_enc8 port map (req, idx, valid);
  ctrl : entity work.irq_ctrl port map (clk, rst, irq, cmd, cmd_we, int_out, vector, mask);

  process
    variable expect : integer;
    variable errors : natural := 0;
    procedure command(c : std_logic_vector(7 downto 0)) is
    begin
      cmd <= c; cmd_we <= '1';
      wait until rising_edge(clk);
      cmd_we <= '0';
      wait for 1 ns;
    end procedure;
    procedure show(what : string) is
    begin
      report what & ": int " & std_logic'image(int_out) & " vector " & integer'image(to_integer(vector))
        & " mask " & to_string(mask);
    end procedure;
  begin
    -- exhaustive check of the encoder against a loop
    for v in 0 to 255 loop
      req <= std_logic_vector(to_unsigned(v, 8));
      wait for 1 ns;
      expect := -1;
      for b in 7 downto 0 loop
        if req(b) = '1' then
          expect := b;
          exit;
        end if;
      end loop;
      if (expect = -1 and valid /= '0') or (expect >= 0 and (valid /= '1' or to_integer(idx) /= expect)) then
        errors := errors + 1;
      end if;
    end loop;
    report "encoder: 256 patterns, " & integer'image(errors) & " errors";
    req <= "0L0H0000";
    wait for 1 ns;
    report "weak levels: valid " & std_logic'image(valid) & " index " & to_string(idx);

    wait until rising_edge(clk);
    rst <= '0';
    wait until rising_edge(clk);
    irq <= "00100110";
    wait for 1 ns;
    show("all masked");
    command(x"01"); show("unmask 1");
    command(x"05"); show("unmask 5");
    command(x"10"); show("acknowledge");
    command(x"02"); show("unmask 2");
    command(x"25"); show("end of interrupt 5");
    command(x"0D"); show("mask 5");
    command(x"FF"); show("unmask all");
    irq <= x"80";
    command(x"10"); show("acknowledge 7");
    command(x"27"); show("end of interrupt 7");
    command(x"C3");
    running <= false;
    wait;
  end process;
end architecture;
