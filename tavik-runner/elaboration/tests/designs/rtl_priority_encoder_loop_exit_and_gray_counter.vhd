library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end entity;

architecture rtl of tb is
  signal req : std_logic_vector(7 downto 0);
  signal grant_idx : std_logic_vector(2 downto 0);
  signal valid : std_logic;
  signal clk : std_logic := '0';
  signal bin, gray, back : std_logic_vector(3 downto 0) := (others => '0');
begin
  encoder : process (req)
  begin
    grant_idx <= (others => '0');
    valid <= '0';
    for i in req'high downto req'low loop
      if req(i) = '1' then
        grant_idx <= conv_std_logic_vector(i, 3);
        valid <= '1';
        exit;
      end if;
    end loop;
  end process;

  process (clk)
  begin
    if clk'event and clk = '1' then
      bin <= bin + 1;
    end if;
  end process;
  gray <= bin xor ('0' & bin(3 downto 1));

  decode : process (gray)
    variable b : std_logic_vector(3 downto 0);
  begin
    b(3) := gray(3);
    for i in 2 downto 0 loop
      b(i) := b(i + 1) xor gray(i);
    end loop;
    back <= b;
  end process;

  process
    type reqs_t is array (natural range <>) of std_logic_vector(7 downto 0);
    constant reqs : reqs_t := (x"00", x"01", x"80", x"14", x"FF", x"0A");
    variable bad : natural := 0;
    variable last_gray : std_logic_vector(3 downto 0) := "0000";
    variable diff : std_logic_vector(3 downto 0);
    variable ones : natural;
  begin
    for i in reqs'range loop
      req <= reqs(i);
      wait for 1 ns;
      report "req " & to_hstring(reqs(i)) & " grant " & integer'image(conv_integer(grant_idx))
        & " valid " & std_logic'image(valid);
    end loop;
    for i in 1 to 20 loop
      clk <= '1';
      wait for 1 ns;
      clk <= '0';
      wait for 1 ns;
      diff := gray xor last_gray;
      ones := 0;
      for k in diff'range loop
        if diff(k) = '1' then ones := ones + 1; end if;
      end loop;
      if ones /= 1 or back /= bin then
        bad := bad + 1;
      end if;
      last_gray := gray;
    end loop;
    report "gray steps with one change and decoded back: bad " & integer'image(bad) & " last gray "
      & to_string(gray) & " bin " & to_string(bin);
    wait;
  end process;
end architecture;
