library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Round-robin arbiter: a masked priority pass above the last grant, then an unmasked one.
entity rr_arbiter is
  generic (N : positive := 4);
  port (clk, rst : in std_logic; req : in std_logic_vector(N - 1 downto 0);
        grant : out std_logic_vector(N - 1 downto 0); ack : in std_logic);
end entity;

architecture rtl of rr_arbiter is
  signal mask : std_logic_vector(N - 1 downto 0) := (others => '1');
  signal grant_i : std_logic_vector(N - 1 downto 0) := (others => '0');

  -- lowest set bit of v, as a one-hot vector
  function lowest(v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'range) := (others => '0');
  begin
    for i in v'reverse_range loop
      if v(i) = '1' then
        r(i) := '1';
        return r;
      end if;
    end loop;
    return r;
  end function;
begin
  grant <= grant_i;

  process (clk)
    variable masked, pick : std_logic_vector(N - 1 downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        mask <= (others => '1');
        grant_i <= (others => '0');
      elsif grant_i = (grant_i'range => '0') or ack = '1' then
        masked := req and mask;
        if masked /= (masked'range => '0') then
          pick := lowest(masked);
        else
          pick := lowest(req);
        end if;
        grant_i <= pick;
        -- next time, only requests above the winner come first
        for i in 0 to N - 1 loop
          if pick(i) = '1' then
            mask <= (others => '0');
            for j in i + 1 to N - 1 loop
              mask(j) <= '1';
            end loop;
          end if;
        end loop;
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
  constant N : positive := 4;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal req, grant : std_logic_vector(N - 1 downto 0) := (others => '0');
  signal ack : std_logic := '0';
  signal running : boolean := true;
  type count_array is array (0 to N - 1) of natural;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.rr_arbiter generic map (N) port map (clk, rst, req, grant, ack);

  -- no two grants at once
  assert running = false or grant = "0000" or grant = "0001" or grant = "0010" or grant = "0100"
    or grant = "1000" report "grant is not one-hot: " & to_string(grant) severity error;

  process
    variable counts : count_array := (others => 0);
    variable order : string(1 to 12);
    variable k : natural := 0;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    req <= "1111";
    ack <= '1';
    for cycle in 1 to 12 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      for i in 0 to N - 1 loop
        if grant(i) = '1' then
          counts(i) := counts(i) + 1;
          k := k + 1;
          order(k) := character'val(character'pos('0') + i);
        end if;
      end loop;
    end loop;
    report "all requesting, grant order " & order(1 to k);
    report "grants: " & integer'image(counts(0)) & " " & integer'image(counts(1)) & " "
      & integer'image(counts(2)) & " " & integer'image(counts(3));
    -- two requesters, then one drops out
    req <= "1010";
    k := 0;
    for cycle in 1 to 6 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      if cycle = 4 then
        req <= "0010";
      end if;
      for i in 0 to N - 1 loop
        if grant(i) = '1' then
          k := k + 1;
          order(k) := character'val(character'pos('0') + i);
        end if;
      end loop;
    end loop;
    report "requests 1 and 3, then 1 alone: " & order(1 to k);
    -- hold: without ack the grant stays
    ack <= '0';
    req <= "1111";
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    wait for 1 ns;
    report "held grant " & to_string(grant);
    running <= false;
    wait;
  end process;
end architecture;
